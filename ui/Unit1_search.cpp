// The find dialog's search: one step per "Найти далее", every match in the shown topic blue.
#include <QToolButton>

#include "Unit1.h"
#include "dialog_placement.h"
#include "edit.h"
#include "find_dialog.h"
#include "list_box.h"
#include "message_box.h"
#include "rich_edit.h"
#include "text.h"

void TForm1::ToolButton6Click() {
    placeBeforeFirstShow(FindDialog1, this, RichEdit1->viewport());
    FindDialog1->execute();
}

// The fields are, in order: direction (down), match case and whole word.
catalogue::SearchOptions TForm1::searchOptions() const {
    return {FindDialog1->down(), FindDialog1->matchCase(), FindDialog1->wholeWord()};
}

void TForm1::FindDialog1Find() {
    findtext = FindDialog1->findText();
    const catalogue::SearchOptions options = searchOptions();
    // A character that code page 1251 lacks occurs in no line.
    const std::optional<std::string> bytes = toCp1251(findtext);
    // The step starts from findpos; with no encodable text there is no search, and the result is
    // the same as finding nothing.
    const std::optional<catalogue::Hit> hit =
        bytes ? catalogue::search_step(volumelines, topics, searchtext, *bytes, options, findpos) : std::nullopt;
    if (!hit) {
        // The message is parented to the dialog while the dialog is shown, so it appears over it;
        // otherwise it is parented to the main window.
        showInformation(FindDialog1->isVisible() ? static_cast<QWidget*>(FindDialog1) : this,
                        QStringLiteral("Поиск завершен!"), QStringLiteral("Поиск"));
        return;
    }
    // The topic must be selected before _find runs, because _find reads ListBox1's current index
    // to pick the lines it colours.
    ListBox1->setItemIndex(static_cast<int>(hit->topic));
    richedit_fill();
    _find();
    RichEdit1->endUpdate();
    // findpos moves past the hit in the chosen direction, so the next step does not find the same
    // match again.
    findpos = catalogue::position_after(*hit, options);
    Edit1->setText(ListBox1->itemText(ListBox1->itemIndex()));
    treew();
    moveAside(FindDialog1, RichEdit1);  // when the match shown lies under the dialog
}

// Colours every match of findtext in the selected topic. It does nothing when no topic is
// selected, when the index lies outside topics, or when the text cannot be encoded.
void TForm1::_find() {
    const int t = ListBox1->itemIndex();
    const std::optional<std::string> bytes = toCp1251(findtext);
    if (t < 0 || static_cast<std::size_t>(t) >= topics.size() || !bytes) return;
    const catalogue::LineRange range = catalogue::topic_lines(topics, volumelines, static_cast<std::size_t>(t));
    const std::vector<catalogue::MatchRange> matches =
        catalogue::match_ranges(volumelines, searchtext, range.first, range.end, *bytes, searchOptions());
    std::vector<RichEdit::Range> ranges;
    ranges.reserve(matches.size());
    for (const catalogue::MatchRange& m : matches)
        ranges.push_back({static_cast<int>(m.line), static_cast<int>(m.start), static_cast<int>(m.length)});
    RichEdit1->colour(ranges);
    // The pane scrolls to the first match's line.
    if (!ranges.empty()) RichEdit1->revealLine(ranges.front().line);
}
