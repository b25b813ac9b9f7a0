#pragma once
#include <QAbstractItemModel>
#include <QIcon>
#include <vector>

#include "topics.h"

class TreeModel;
class TreeView;

// A node of the contents tree: a group, whose children are its topics, or a topic. Its state
// index is -1 for a group and topic number + 1 for a topic. Nodes live in their model, one per
// group and per topic, and stay valid until the model is reset.
class TreeNode {
public:
    QString text(int column = 0) const;  // the caption; the tree has the one column
    TreeNode* parent() const { return parent_; }
    int childCount() const;
    int stateIndex() const { return state_; }
    bool isExpanded() const;
    void setExpanded(bool expanded);

private:
    friend class TreeModel;
    TreeModel* model_ = nullptr;
    TreeNode* parent_ = nullptr;  // none for a group
    int row_ = 0;                 // under its parent, or among the groups
    int state_ = -1;
};

// The groups and topics of a catalogue as a tree; captions are decoded from the catalogue's
// code page 1251 only when a view asks for them.
class TreeModel : public QAbstractItemModel {
public:
    explicit TreeModel(TreeView* view);

    // Between these two the catalogue may change under the model (a load rebuilding it).
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    // Only between beginReset and endReset; the table must outlive the next reset.
    void setTopics(const catalogue::TopicTable* topics, const QIcon& groupIcon, const QIcon& topicIcon);

    int groupCount() const { return static_cast<int>(groupCount_); }
    TreeNode* group(int g);
    TreeNode* topic(std::size_t t);
    QModelIndex indexOf(const TreeNode* node) const;
    TreeNode* nodeAt(const QModelIndex& index) const;
    QString caption(const TreeNode& node) const;
    int childCount(const TreeNode& node) const;
    TreeView* view() const { return view_; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TreeView* view_;
    const catalogue::TopicTable* topics_ = nullptr;
    std::vector<TreeNode> nodes_;  // the groups, then the topics in topic order
    std::size_t groupCount_ = 0;
    QIcon groupIcon_;
    QIcon topicIcon_;
};
