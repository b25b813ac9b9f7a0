#include "tree_view.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {
constexpr int kStateRole = Qt::UserRole + 1;

// A node keeps its state index and its (shared) picture in plain members: a volume has tens of
// thousands of nodes, and a variant per value would be an allocation each.
class Node : public QTreeWidgetItem {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;
    Node(const QString& caption, const QIcon& icon) : QTreeWidgetItem(QStringList{caption}, kType), icon_(icon) {}

    int state = -1;

    QVariant data(int column, int role) const override {
        if (column == 0 && role == kStateRole) return state;
        if (column == 0 && role == Qt::DecorationRole) return icon_;
        return QTreeWidgetItem::data(column, role);
    }
    void setData(int column, int role, const QVariant& value) override {
        if (column == 0 && role == kStateRole) {
            state = value.toInt();
            return;
        }
        if (column == 0 && role == Qt::DecorationRole) {
            icon_ = value.value<QIcon>();
            emitDataChanged();
            return;
        }
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    QIcon icon_;
};

bool isWithin(const QTreeWidgetItem* node, const QTreeWidgetItem* branch) {
    for (; node; node = node->parent())
        if (node == branch) return true;
    return false;
}
}  // namespace

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(19);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection shows only while the tree has the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* now, QTreeWidgetItem* before) { selectionMoved(now, before); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { itemClickedAgain(node); });
}

int TreeView::stateIndex(const QTreeWidgetItem* node) {
    if (node->type() == Node::kType) return static_cast<const Node*>(node)->state;
    const QVariant value = node->data(0, kStateRole);
    return value.isValid() ? value.toInt() : -1;
}

void TreeView::setStateIndex(QTreeWidgetItem* node, int index) {
    if (node->type() == Node::kType) static_cast<Node*>(node)->state = index;
    else node->setData(0, kStateRole, index);
}

void TreeView::beginUpdate() { ++updateDepth_; }

void TreeView::endUpdate() {
    if (updateDepth_ > 0 && --updateDepth_ == 0 && !pending_.isEmpty()) {
        addTopLevelItems(pending_);
        pending_.clear();
    }
}

QTreeWidgetItem* TreeView::addTopLevel(const QString& caption, const QIcon& icon) {
    auto* node = new Node(caption, icon);
    if (updateDepth_ > 0) pending_.append(node);
    else addTopLevelItem(node);
    return node;
}

QTreeWidgetItem* TreeView::addChild(QTreeWidgetItem* parent, const QString& caption, const QIcon& icon) {
    auto* node = new Node(caption, icon);
    parent->addChild(node);
    return node;
}

void TreeView::clearNodes() {
    qDeleteAll(pending_);
    pending_.clear();
    pressedCurrent_ = nullptr;
    clear();
}

void TreeView::selectionMoved(QTreeWidgetItem* now, QTreeWidgetItem* before) {
    if (now) {
        for (QTreeWidgetItem* up = before; up && !isWithin(now, up); up = up->parent()) up->setExpanded(false);
        for (QTreeWidgetItem* up = now->parent(); up; up = up->parent()) up->setExpanded(true);
        if (now->childCount() > 0) now->setExpanded(true);
        scrollToItem(now);
    }
    if (OnChange) OnChange(now);
}

void TreeView::mousePressEvent(QMouseEvent* event) {
    pressedCurrent_ = currentItem();
    QTreeWidget::mousePressEvent(event);
}

void TreeView::itemClickedAgain(QTreeWidgetItem* node) {
    // A click on the node that was already selected opens or closes it.
    if (node && node == pressedCurrent_ && node->childCount() > 0) node->setExpanded(!node->isExpanded());
    pressedCurrent_ = nullptr;
}
