#pragma once
#include <QIcon>
#include <QTreeView>
#include <functional>

#include "topics.h"
#include "tree_model.h"

// The contents tree: one node per group and per topic, shown through a model over the
// catalogue, so that a load costs a model reset rather than an item per node. Each node has a
// state index (-1 for a group, topic number + 1 for a topic); selecting a node, from code too,
// runs OnChange, which can be detached and re-attached; single-expand mode: the selected node
// opens, and the branch that loses the selection closes unless the new node lies in it.
class TreeView : public QTreeView {
public:
    explicit TreeView(QWidget* parent = nullptr);

    std::function<void(TreeNode*)> OnChange;

    static int stateIndex(const TreeNode* node) { return node ? node->stateIndex() : -1; }

    // The nodes are replaced between these two, in one reset of the tree.
    void beginUpdate();
    void endUpdate();
    // A group node per group of the table, with its topics' nodes as children; the table must
    // stay as it is until the next showTopics or clearNodes.
    void showTopics(const catalogue::TopicTable& topics, const QIcon& groupIcon, const QIcon& topicIcon);
    void clearNodes();

    TreeNode* topicNode(std::size_t t) const { return model_->topic(t); }
    TopicNodes topicNodes() const { return TopicNodes(model_); }
    void select(TreeNode* node) { setCurrentIndex(model_->indexOf(node)); }

    // The names Qt's item tree gives these.
    int topLevelItemCount() const { return model_->groupCount(); }
    TreeNode* topLevelItem(int g) const { return model_->group(g); }
    TreeNode* currentItem() const { return model_->nodeAt(currentIndex()); }
    void scrollToItem(const TreeNode* node) { scrollTo(model_->indexOf(node)); }
    QRect visualItemRect(const TreeNode* node) const { return visualRect(model_->indexOf(node)); }
    QModelIndex indexOf(const TreeNode* node) const { return model_->indexOf(node); }
    TreeNode* nodeAt(const QModelIndex& index) const { return model_->nodeAt(index); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void selectionMoved(TreeNode* now, TreeNode* before);
    void clickedAgain(TreeNode* node);
    TreeModel* model_;
    int updateDepth_ = 0;
    TreeNode* pressedCurrent_ = nullptr;
};
