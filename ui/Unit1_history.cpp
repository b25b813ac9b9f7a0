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

void TForm1::addEntry(History which, const QString& caption, int tag) {
    catalogue::HistoryList& list = which == History::Back ? backList : forwardList;
    QMenu* menu = which == History::Back ? PopupMenu1 : PopupMenu2;
    if (list.add({toCp1251(caption).value_or(std::string()), tag})) {
        QAction* oldest = menu->actions().value(static_cast<int>(catalogue::maxhistory) - 1);
        menu->removeAction(oldest);
        oldest->deleteLater();
    }
    auto* entry = new QAction(menuCaption(caption), menu);
    entry->setData(tag);
    if (which == History::Back) connect(entry, &QAction::triggered, this, [this, entry] { popmenuClick(entry); });
    else connect(entry, &QAction::triggered, this, [this, entry] { popmenu2Click(entry); });
    menu->insertAction(menu->actions().value(0), entry);
}

void TForm1::addEntryForCurrentTopic(History which) {
    addEntry(which, ListBox1->itemText(ListBox1->itemIndex()), ListBox1->itemIndex());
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

void TForm1::ToolButton14Click() {
    if (backList.empty()) return;
    addEntryForCurrentTopic(History::Forward);
    ToolButton16->setEnabled(true);
    goToTopic(backList[0].tag);
    deleteEntry(History::Back, 0);
    if (backList.empty()) ToolButton14->setEnabled(false);
    treew();
}

void TForm1::ToolButton16Click() {
    if (forwardList.empty()) return;
    addEntryForCurrentTopic(History::Back);
    ToolButton14->setEnabled(true);
    goToTopic(forwardList[0].tag);
    deleteEntry(History::Forward, 0);
    if (forwardList.empty()) ToolButton16->setEnabled(false);
    treew();
}

void TForm1::popmenuClick(QAction* Sender) {
    const int position = static_cast<int>(PopupMenu1->actions().indexOf(Sender));
    if (position < 0) return;
    addEntryForCurrentTopic(History::Forward);
    goToTopic(Sender->data().toInt());
    ToolButton16->setEnabled(true);
    deleteEntry(History::Back, static_cast<std::size_t>(position));
    if (backList.empty()) ToolButton14->setEnabled(false);
    treew();
}

void TForm1::popmenu2Click(QAction* Sender) {
    const int position = static_cast<int>(PopupMenu2->actions().indexOf(Sender));
    if (position < 0) return;
    addEntryForCurrentTopic(History::Back);
    goToTopic(Sender->data().toInt());
    ToolButton14->setEnabled(true);
    deleteEntry(History::Forward, static_cast<std::size_t>(position));
    if (forwardList.empty()) ToolButton16->setEnabled(false);
    treew();
}
