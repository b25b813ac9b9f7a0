#include "Unit1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include "accessible_names.h"
#include "edit.h"
#include "find_dialog.h"
#include "find_results.h"
#include "key_preview.h"
#include "keys.h"
#include "list_box.h"
#include "prebuilt.h"
#include "quick_locate.h"
#include "rich_edit.h"
#include "text.h"
#include "topic_links.h"
#include "tree_view.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(catalogue::VolumeStore volumes, QWidget* parent) : QMainWindow(parent), volumes_(std::move(volumes)) {
    createControls();
    nameForScreenReaders(*this);
    winId();
    connectHandlers();
    FormCreate();
}

void TForm1::connectHandlers() {
    // Toggled, which a click also raises: a screen reader's toggle action changes the state
    // without a click and must switch the volume all the same.
    connect(ToolButton10, &QToolButton::toggled, this, [this] { ToolButton10Click(ToolButton10); });
    connect(ToolButton11, &QToolButton::toggled, this, [this] { ToolButton10Click(ToolButton11); });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    connect(ToolButton5, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
    connect(ToolButton6, &QToolButton::clicked, this, [this] { ToolButton6Click(); });
    connect(ToolButton13, &QToolButton::clicked, this, [this] { ToolButton13Click(); });
    connect(ToolButton7, &QToolButton::clicked, this, [this] { ToolButton7Click(); });
    RichEdit1->OnSelectionChange = [this] { RichEdit1SelectionChange(); };
    RichEdit1->OnZoomWheel = [this](int notches) { RichEdit1ZoomWheel(notches); };
    // The key preview watches the window's own platform window, which exists once created.
    new KeyPreview(windowHandle(), [this](int& key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); });
    FindDialog1->OnFind = [this] { FindDialog1Find(); };
    FindDialog1->OnFindAll = [this] { FindDialog1FindAll(); };
    FindDialog1->results()->OnChoose = [this](std::size_t topic) { FindDialog1Choose(topic); };
    paneLinks->OnFollow = [this](int link) { followLink(link); };
    connect(ToolButton14, &QToolButton::clicked, this, [this] { ToolButton14Click(); });
    connect(ToolButton16, &QToolButton::clicked, this, [this] { ToolButton16Click(); });
    ListBox1->OnClick = [this] { ListBox1Click(); };
    attachTreeChange();
    Edit1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { Edit1KeyDown(key, shift); };
    Edit1->OnKeyUp = [this](int& key, Qt::KeyboardModifiers shift) { Edit1KeyUp(key, shift); };
}

void TForm1::attachTreeChange() {
    TreeView1->OnChange = [this](TreeNode* node) { TreeView1Change(node); };
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    volumelines.clear();
    PageControl1->setCurrentWidget(TabSheet1);
    loadfromstream();
}

void TForm1::FormClose() {
    FindDialog1->clearResults();  // its rows view the catalogue
    // The index and the tree view the catalogue: they let go of it before it is released.
    ListBox1->clearItems();
    TreeView1->clearNodes();
    topicnode.clear();
    topics = {};
    searchtext.reset();
    volumelines.clear();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::ToolButton10Click(QToolButton* Sender) {
    // Two independent check buttons; only this handler keeps exactly one of them down.
    const bool functions = Sender == ToolButton10;
    {
        const QSignalBlocker quiet10(ToolButton10), quiet11(ToolButton11);  // no toggled for our own changes
        ToolButton10->setChecked(functions);
        ToolButton11->setChecked(!functions);
    }
    loadfromstream();
    sendKeyDown(Edit1, Qt::Key_End);
}

const catalogue::VolumeKind& TForm1::selectedVolume() const {
    return ToolButton10->isChecked() ? catalogue::functions_volume() : catalogue::messages_volume();
}

void TForm1::loadfromstream() {
    // The index and the tree view the catalogue, which changes from here on.
    ListBox1->beginUpdate();
    TreeView1->beginUpdate();
    FindDialog1->clearResults();  // nothing of the old volume can be chosen
    volumelines.clear();
    topics.clear();
    ListBox1->clearItems();
    RichEdit1->clearLines();
    TreeView1->clearNodes();
    topicnode.clear();

    const catalogue::VolumeKind& kind = selectedVolume();
    // The store is the window's own and never changes, so the lines can view its bytes, and its
    // prebuilt catalogue where it has one.
    catalogue::load_catalogue(volumes_.get(kind.resource), volumes_.prebuilt(kind.resource), kind, volumelines,
                              topics);
    searchtext.reset();

    // Models over the catalogue: the names and nodes are not copied into items.
    ListBox1->setItems(topics.names);
    TreeView1->showTopics(topics, ImageList1.nodeIcon(ImageList::GroupClosed, ImageList::GroupOpen),
                          ImageList1[ImageList::TopicPage]);
    topicnode = TreeView1->topicNodes();
    ListBox1->endUpdate();
    TreeView1->endUpdate();

    clearHistory();
    ToolButton14->setEnabled(false);
    ToolButton16->setEnabled(false);

    ListBox1->setItemIndex(0);
    richedit_fill();
    RichEdit1->endUpdate();
    findpos = 0;

    StatusBar1Panel0->setText(fromCp1251(kind.status_prefix) + QString::number(ListBox1->itemCount()));
    Edit1->setText(ListBox1->itemText(ListBox1->itemIndex()));
    wasclicked = false;
}

void TForm1::richedit_fill() {
    RichEdit1->clearLines();
    RichEdit1->beginUpdate();
    paneLinks->clear();
    const int t = ListBox1->itemIndex();
    const int n = ListBox1->itemCount();
    // The catalogue is gone once the window has closed, while the list still shows its names.
    if (t < 0 || t >= n || static_cast<std::size_t>(t) >= topics.size() || volumelines.empty()) return;
    const catalogue::LineRange range = catalogue::topic_lines(topics, volumelines, static_cast<std::size_t>(t));
    // The lines are contiguous in the store, so the topic is one slice of its text.
    const std::size_t from = volumelines.begin(range.first);
    const std::size_t to = volumelines.end(range.end - 1);
    QString text = fromCp1251(volumelines.text().substr(from, to - from));
    // Breaks become line feeds whatever the volume used (CR LF would leave empty lines).
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    RichEdit1->appendLines(text);
    markLinks(range.first, range.end);
}

std::string TForm1::selectedName() const {
    const int t = ListBox1->itemIndex();
    return t >= 0 && static_cast<std::size_t>(t) < topics.size() ? std::string(topics.names[static_cast<std::size_t>(t)])
                                                                  : std::string();
}

void TForm1::ListBox1Click() {
    if (wasclicked) {
        ToolButton14->setEnabled(true);
        addEntry(History::Back, lastcaption, lastindex);
    }
    wasclicked = true;
    richedit_fill();
    lastcaption = selectedName();
    lastindex = ListBox1->itemIndex();
    Edit1->setText(ListBox1->itemText(ListBox1->itemIndex()));
    RichEdit1->endUpdate();
    findpos = ListBox1->itemIndex();
    if (PageControl1->currentWidget() == TabSheet2) {
        // The tree reports this selection too; TreeView1Change ignores it on this page.
        for (TreeNode* node : topicnode) {
            if (TreeView::stateIndex(node) == ListBox1->itemIndex() + 1) {
                TreeView1->select(node);
                break;
            }
        }
    }
}

void TForm1::TreeView1Change(TreeNode* Node) {
    if (PageControl1->currentWidget() != TabSheet1) return;
    if (!Node || TreeView::stateIndex(Node) < 1) return;
    ListBox1->setItemIndex(TreeView::stateIndex(Node) - 1);
    if (ListBox1->itemCount() > 0) ListBox1Click();
}

void TForm1::treew() {
    for (TreeNode* node : topicnode) {
        if (TreeView::stateIndex(node) != ListBox1->itemIndex() + 1) continue;
        TreeView1->OnChange = nullptr;
        TreeView1->select(node);
        attachTreeChange();
    }
}

void TForm1::Edit1KeyDown(int& Key, Qt::KeyboardModifiers) {
    if (Key != Qt::Key_Up && Key != Qt::Key_Down && Key != Qt::Key_PageUp && Key != Qt::Key_PageDown) return;
    // The list moves as if it had the focus and reports the change to ListBox1Click.
    sendKeyDown(ListBox1, Key);
    Key = 0;
    sendKeyDown(Edit1, Qt::Key_End);
}

void TForm1::Edit1KeyUp(int&, Qt::KeyboardModifiers) {
    if (!Edit1->modified()) return;
    // Typed text that code page 1251 cannot hold begins no name.
    const std::optional<std::string> typed = toCp1251(Edit1->text());
    if (!typed) return;
    const std::optional<std::size_t> hit = catalogue::find_prefix(topics.names, *typed);
    if (!hit) return;
    ListBox1->setItemIndex(static_cast<int>(*hit));
    richedit_fill();
    RichEdit1->endUpdate();
}
