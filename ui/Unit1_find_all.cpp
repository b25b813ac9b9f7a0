// "Найти все": the find dialog lists every matching topic; choosing one shows it as a step would.
#include "Unit1.h"
#include "dialog_placement.h"
#include "edit.h"
#include "find_all.h"
#include "find_dialog.h"
#include "list_box.h"
#include "rich_edit.h"
#include "text.h"

void TForm1::FindDialog1FindAll() {
    // A character that code page 1251 lacks occurs in no line.
    const std::optional<std::string> bytes = toCp1251(FindDialog1->findText());
    catalogue::FoundTopics found;
    if (bytes) found = catalogue::find_all(volumelines, topics, searchtext, *bytes, searchOptions());
    FindDialog1->showResults(std::move(found), volumelines, topics);
    keepOnScreen(FindDialog1);  // grown to show the list
}

void TForm1::FindDialog1Choose(std::size_t topic) {
    if (topic >= topics.size()) return;
    // The list holds the dialog's text and options (a change of either empties it), so the
    // topic is shown and coloured as the downward step that found it would show it.
    findtext = FindDialog1->findText();
    ListBox1->setItemIndex(static_cast<int>(topic));
    richedit_fill();
    _find();
    RichEdit1->endUpdate();
    findpos = catalogue::SearchPosition(static_cast<std::int32_t>(topic) + 1);
    Edit1->setText(ListBox1->itemText(ListBox1->itemIndex()));
    treew();
    moveAside(FindDialog1, RichEdit1);  // when the match shown lies under the dialog
}
