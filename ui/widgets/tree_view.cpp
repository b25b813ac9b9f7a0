/*
 * Shows the catalogue tree through its own TreeModel and drives single-expand behaviour. A change
 * of current index goes to selectionMoved, which closes the branch being left, opens the path to
 * the new node, scrolls to it and runs OnChange. A click is compared with the node that was
 * current at the press, so a second click on a selected group opens or closes it. Nested begin/end
 * updates make a single model reset.
 */
#include "tree_view.h"

#include <QMouseEvent>

#include "cut_name_tips.h"

namespace {
// A node is within a branch when the branch is the node itself or one of its ancestors.
bool isWithin(const TreeNode* node, const TreeNode* branch) {
    for (; node; node = node->parent())
        if (node == branch) return true;
    return false;
}
}  // namespace

TreeView::TreeView(QWidget* parent) : QTreeView(parent), model_(new TreeModel(this)) {
    setModel(model_);
    setItemDelegate(new CutNameTips(this));
    setHeaderHidden(true);
    setIndentation(19);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection shows only while the tree has the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) { selectionMoved(nodeAt(now), nodeAt(before)); });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { clickedAgain(nodeAt(index)); });
}

void TreeView::beginUpdate() {
    // Only the outermost begin resets the model, and the remembered press is dropped because its
    // node is about to be replaced.
    if (updateDepth_++ == 0) {
        pressedCurrent_ = nullptr;
        model_->beginReset();
    }
}

void TreeView::endUpdate() {
    // An unpaired endUpdate is ignored instead of driving the depth negative.
    if (updateDepth_ > 0 && --updateDepth_ == 0) model_->endReset();
}

void TreeView::showTopics(const catalogue::TopicTable& topics, const QIcon& groupIcon, const QIcon& topicIcon) {
    beginUpdate();
    model_->setTopics(&topics, groupIcon, topicIcon);
    endUpdate();
}

void TreeView::clearNodes() {
    beginUpdate();
    model_->setTopics(nullptr, {}, {});
    endUpdate();
}

void TreeView::selectionMoved(TreeNode* now, TreeNode* before) {
    if (now) {
        // Closes the old node and its ancestors upward, stopping at the first that also contains
        // the new node, so moving between topics of one group leaves that group open.
        for (TreeNode* up = before; up && !isWithin(now, up); up = up->parent()) up->setExpanded(false);
        for (TreeNode* up = now->parent(); up; up = up->parent()) up->setExpanded(true);
        if (now->childCount() > 0) now->setExpanded(true);
        scrollToItem(now);
    }
    if (OnChange) OnChange(now);
}

void TreeView::mousePressEvent(QMouseEvent* event) {
    // The current item is read before the base class moves the selection, so clickedAgain can tell
    // a repeat click from a new one.
    pressedCurrent_ = currentItem();
    QTreeView::mousePressEvent(event);
}

void TreeView::clickedAgain(TreeNode* node) {
    // A click on the node that was already selected opens or closes it.
    if (node && node == pressedCurrent_ && node->childCount() > 0) node->setExpanded(!node->isExpanded());
    pressedCurrent_ = nullptr;
}
