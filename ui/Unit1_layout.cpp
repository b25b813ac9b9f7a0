// The window's stored layout: controls, their settings and their places.
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Unit1.h"
#include "edit.h"
#include "find_dialog.h"
#include "list_box.h"
#include "rich_edit.h"
#include "topic_links.h"
#include "tree_view.h"
#include "window_placement.h"

namespace {

// "Tahoma" at 8 points where the system has it, else the system's sans-serif at that size.
QFont paneFont() {
    // Either way the font comes out at 8 points; only the family differs.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return QFont(QStringLiteral("Tahoma"), 8);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    return font;
}

// Panels made without a parent get one when they are put in a layout, tab or splitter below.
QWidget* plainPanel(QWidget* parent = nullptr) {
    auto* panel = new QWidget(parent);
    panel->setContentsMargins(0, 0, 0, 0);
    return panel;
}

}  // namespace

// The order of steps matters: the window is sized first because the splitter's sizes at the end
// are computed from width(), and the history buttons must exist before their menus are attached.
void TForm1::createControls() {
    setWindowTitle(QStringLiteral("Вельтрон"));
    placeCentred(this, QSize(594, 413));
    const QFont font = paneFont();

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(29);
    ToolBar1->setIconSize(QSize(16, 16));
    // A right click on the toolbar opens no menu, so the toolbar cannot be hidden from it.
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar1->setStyleSheet(QStringLiteral(
        "QToolBar { border-top: 1px solid palette(mid); border-bottom: 1px solid palette(mid);"
        " padding: 2px 0px; spacing: 0px; }"
        // Toolbar separators, which screen readers know to pass over, 8 pixels wide.
        " QToolBar::separator { width: 8px; }"));
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    // Each call appends its button to the toolbar, so the order of the calls below is the order of
    // the buttons on the bar.
    auto button = [this](int image, const QString& hint) {
        auto* b = new QToolButton(ToolBar1);
        b->setIcon(ImageList1[image]);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);  // a click leaves the focus where it was
        b->setFixedHeight(22);
        b->setMinimumWidth(24);
        ToolBar1->addWidget(b);
        return b;
    };
    ToolBar1->addSeparator();  // ToolButton2
    ToolButton10 = button(ImageList::FunctionsVolume, QStringLiteral("Функции (F2)"));
    ToolButton11 = button(ImageList::MessagesVolume, QStringLiteral("Сообщения (F3)"));
    ToolBar1->addSeparator();  // ToolButton12
    ToolButton14 = button(ImageList::Back, QStringLiteral("Назад (F6)"));
    ToolButton16 = button(ImageList::Forward, QStringLiteral("Вперед (F7)"));
    ToolBar1->addSeparator();  // ToolButton15
    ToolButton1 = button(ImageList::SmallerFont, QStringLiteral("Уменьшить шрифт"));
    ToolButton3 = button(ImageList::LargerFont, QStringLiteral("Увеличить шрифт"));
    ToolBar1->addSeparator();  // ToolButton4
    ToolButton5 = button(ImageList::Copy, QStringLiteral("Копировать в буфер обмена (Ctrl+C)"));
    ToolBar1->addSeparator();  // ToolButton9
    ToolButton6 = button(ImageList::Search, QStringLiteral("Поиск (Ctrl+F)"));
    ToolBar1->addSeparator();  // ToolButton8
    ToolButton13 = button(ImageList::Help, QStringLiteral("Помощь (F1)"));
    ToolButton7 = button(ImageList::About, QStringLiteral("О программе"));

    // The two volume buttons are checkable, and only the first starts checked.
    ToolButton10->setCheckable(true);
    ToolButton11->setCheckable(true);
    ToolButton10->setChecked(true);
    PopupMenu1 = new QMenu(this);
    PopupMenu2 = new QMenu(this);
    ToolButton14->setMenu(PopupMenu1);
    ToolButton16->setMenu(PopupMenu2);
    // In this mode a click on the button's main part runs its own handler, while its arrow opens
    // the menu of history entries.
    ToolButton14->setPopupMode(QToolButton::MenuButtonPopup);
    ToolButton16->setPopupMode(QToolButton::MenuButtonPopup);
    // The smaller-font and copy buttons start disabled.
    ToolButton1->setEnabled(false);
    ToolButton5->setEnabled(false);
    FindDialog1 = new FindDialog(this);

    auto* bar = new QStatusBar(this);
    bar->setFixedHeight(19);
    bar->setSizeGripEnabled(true);
    StatusBar1Panel0 = new QLabel(bar);
    bar->addWidget(StatusBar1Panel0, 1);  // the last panel stretches to the bar's right edge
    setStatusBar(bar);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setHandleWidth(3);
    Splitter1->setOpaqueResize(true);  // the panes follow the drag continuously
    // Neither pane can be dragged to zero width; the left pane stops at PageControl1's minimum of
    // 100 pixels.
    Splitter1->setChildrenCollapsible(false);
    setCentralWidget(Splitter1);

    Panel1 = plainPanel();
    auto* left = new QVBoxLayout(Panel1);
    left->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setMinimumWidth(100);
    PageControl1->setFont(font);
    left->addWidget(PageControl1);

    TabSheet1 = plainPanel();
    auto* contents = new QVBoxLayout(TabSheet1);
    contents->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new TreeView(TabSheet1);
    TreeView1->setFont(font);
    contents->addWidget(TreeView1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Содержание"));

    TabSheet2 = plainPanel();
    auto* index = new QVBoxLayout(TabSheet2);
    index->setContentsMargins(0, 0, 0, 0);
    index->setSpacing(0);
    Panel2 = plainPanel(TabSheet2);
    // 25 pixels is the 2-pixel top margin, the 21-pixel edit and the 2-pixel bottom margin.
    Panel2->setFixedHeight(25);
    auto* field = new QVBoxLayout(Panel2);
    // Edit1 at 0,2; sharing the list's layout column keeps it exactly as wide as the list while
    // the splitter moves, with no handler to copy the width step by step.
    field->setContentsMargins(0, 2, 0, 2);
    Edit1 = new Edit(Panel2, 30);
    Edit1->setFont(font);
    Edit1->setFixedHeight(21);
    field->addWidget(Edit1);
    index->addWidget(Panel2);
    ListBox1 = new ListBox(TabSheet2);
    ListBox1->setFont(font);
    index->addWidget(ListBox1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Указатель"));

    Panel3 = plainPanel();
    auto* right = new QVBoxLayout(Panel3);
    right->setContentsMargins(0, 0, 0, 0);
    RichEdit1 = new RichEdit(Panel3);
    RichEdit1->setFont(font);
    right->addWidget(RichEdit1);
    paneLinks = new TopicLinks(RichEdit1);

    Splitter1->addWidget(Panel1);
    Splitter1->addWidget(Panel3);
    // When the window is resized, only the text pane grows or shrinks; the left pane keeps its
    // width.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // With the window's 594-pixel width this gives 185 to the left pane and 594 - 185 - 3 = 406 to
    // the right.
    Splitter1->setSizes({185, width() - 185 - Splitter1->handleWidth()});
    // Handle 1 is the one between the two panes; a splitter never shows the handle before its
    // first widget.
    Splitter1->handle(1)->setCursor(Qt::SplitHCursor);
}
