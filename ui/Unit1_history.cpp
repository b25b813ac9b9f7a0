// Back and forward: the two bounded lists of visited topics and their drop-down menus.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "Unit1.h"
#include "edit.h"
#include "keys.h"
#include "list_box.h"
#include "rich_edit.h"
#include "text.h"

namespace {
// A name is shown as it is, never as a menu mnemonic.
QString menuCaption(const QString& name) {
    QString caption = name;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}  // namespace

void TForm1::addEntry(History which, const std::string& caption, int tag) {
    catalogue::HistoryList& list = which == History::Back ? backList : forwardList;
    QMenu* menu = which == History::Back ? PopupMenu1 : PopupMenu2;
    if (list.add({caption, tag})) {
        QAction* oldest = menu->actions().value(static_cast<int>(catalogue::maxhistory) - 1);
        menu->removeAction(oldest);
        oldest->deleteLater();
    }
    auto* entry = new QAction(menuCaption(fromCp1251(caption)), menu);
    entry->setData(tag);
    if (which == History::Back) connect(entry, &QAction::triggered, this, [this, entry] { popmenuClick(entry); });
    else connect(entry, &QAction::triggered, this, [this, entry] { popmenu2Click(entry); });
    menu->insertAction(menu->actions().value(0), entry);
}

void TForm1::addEntryForCurrentTopic(History which) {
    addEntry(which, selectedName(), ListBox1->itemIndex());
}

void TForm1::deleteEntry(History which, std::size_t position) {
    catalogue::HistoryList& list = which == History::Back ? backList : forwardList;
    QMenu* menu = which == History::Back ? PopupMenu1 : PopupMenu2;
    list.remove(position);
    // The entry may be the one whose click is being handled: detach it now, free it later.
    if (QAction* entry = menu->actions().value(static_cast<int>(position))) {
        menu->removeAction(entry);
        entry->deleteLater();
    }
}

void TForm1::clearHistory() {
    backList.clear();
    forwardList.clear();
    for (QMenu* menu : {PopupMenu1, PopupMenu2}) {
        for (QAction* entry : menu->actions()) {
            menu->removeAction(entry);
            entry->deleteLater();
        }
    }
}

void TForm1::goToTopic(int t) {
    ListBox1->setItemIndex(t);
    Edit1->setText(ListBox1->itemText(ListBox1->itemIndex()));
    richedit_fill();
    RichEdit1->endUpdate();
    findpos = ListBox1->itemIndex();
    sendKeyDown(Edit1, Qt::Key_End);
}

// Back and Forward are mirror images: the step takes the top entry of one list, the jump any
// entry of its menu, and both put the topic shown until then on top of the other list.
void TForm1::historyStep(History from) {
    catalogue::HistoryList& list = from == History::Back ? backList : forwardList;
    if (list.empty()) return;
    const History to = from == History::Back ? History::Forward : History::Back;
    addEntryForCurrentTopic(to);
    historyButton(to)->setEnabled(true);
    goToTopic(list[0].tag);
    deleteEntry(from, 0);
    if (list.empty()) historyButton(from)->setEnabled(false);
    treew();
}

void TForm1::historyJump(History from, QAction* entry) {
    QMenu* menu = from == History::Back ? PopupMenu1 : PopupMenu2;
    const int position = static_cast<int>(menu->actions().indexOf(entry));
    if (position < 0) return;
    const History to = from == History::Back ? History::Forward : History::Back;
    addEntryForCurrentTopic(to);
    goToTopic(entry->data().toInt());
    historyButton(to)->setEnabled(true);
    deleteEntry(from, static_cast<std::size_t>(position));
    if ((from == History::Back ? backList : forwardList).empty()) historyButton(from)->setEnabled(false);
    treew();
}

QToolButton* TForm1::historyButton(History list) const { return list == History::Back ? ToolButton14 : ToolButton16; }

void TForm1::ToolButton14Click() { historyStep(History::Back); }
void TForm1::ToolButton16Click() { historyStep(History::Forward); }
void TForm1::popmenuClick(QAction* Sender) { historyJump(History::Back, Sender); }
void TForm1::popmenu2Click(QAction* Sender) { historyJump(History::Forward, Sender); }
