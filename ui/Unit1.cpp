#include "Unit1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "edit.h"
#include "keys.h"
#include "list_box.h"
#include "rich_edit.h"
#include "text.h"
#include "tree_view.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(catalogue::VolumeStore volumes, QWidget* parent) : QMainWindow(parent), volumes_(std::move(volumes)) {
    createControls();
    connect(ToolButton10, &QToolButton::clicked, this, [this] { ToolButton10Click(ToolButton10); });
    connect(ToolButton11, &QToolButton::clicked, this, [this] { ToolButton10Click(ToolButton11); });
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    volumelines.clear();
    PageControl1->setCurrentWidget(TabSheet1);
    loadfromstream();
}

void TForm1::FormClose() {
    topics = {};
    volumelines.clear();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::ToolButton10Click(QToolButton* Sender) {
    // Two independent check buttons; only this handler keeps exactly one of them down.
    const bool functions = Sender == ToolButton10;
    ToolButton10->setChecked(functions);
    ToolButton11->setChecked(!functions);
    loadfromstream();
    sendKeyDown(Edit1, Qt::Key_End);
}

const catalogue::VolumeKind& TForm1::selectedVolume() const {
    return ToolButton10->isChecked() ? catalogue::functions_volume() : catalogue::messages_volume();
}

void TForm1::loadfromstream() {
    volumelines.clear();
    topics = {};
    ListBox1->beginUpdate();
    ListBox1->clearItems();
    RichEdit1->clearLines();
    TreeView1->beginUpdate();
    TreeView1->clearNodes();
    topicnode.clear();

    const catalogue::VolumeKind& kind = selectedVolume();
    volumelines.assign(volumes_.get(kind.resource));
    topics = catalogue::find_topics(volumelines, kind);

    const QIcon groupIcon = ImageList1.nodeIcon(ImageList::GroupClosed, ImageList::GroupOpen);
    const QIcon& topicIcon = ImageList1[ImageList::TopicPage];
    topicnode.reserve(topics.size());
    for (const catalogue::Group& group : topics.groups) {
        QTreeWidgetItem* groupNode = TreeView1->addTopLevel(fromCp1251(group.key));
        groupNode->setIcon(0, groupIcon);
        for (std::size_t t = group.first; t < group.first + group.count; ++t) {
            const QString name = fromCp1251(topics.names[t]);
            ListBox1->addItem(name);
            QTreeWidgetItem* node = TreeView1->addChild(groupNode, name);
            node->setIcon(0, topicIcon);
            TreeView::setStateIndex(node, static_cast<int>(t) + 1);
            topicnode.push_back(node);
        }
    }
    ListBox1->endUpdate();
    TreeView1->endUpdate();

    PopupMenu1->clear();
    PopupMenu2->clear();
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
    const int t = ListBox1->itemIndex();
    const int n = ListBox1->itemCount();
    if (t < 0 || t >= n) return;
    const catalogue::LineRange range = catalogue::topic_lines(topics, volumelines, static_cast<std::size_t>(t));
    // The lines are contiguous in the store, so the topic is one slice of its text.
    const std::size_t from = volumelines.begin(range.first);
    const std::size_t to = volumelines.end(range.end - 1);
    QString text = fromCp1251(volumelines.text().substr(from, to - from));
    // Breaks become line feeds whatever the volume used (CR LF would leave empty lines).
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    RichEdit1->appendLines(text);
}
