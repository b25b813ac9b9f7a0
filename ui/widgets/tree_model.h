#pragma once
#include <QAbstractItemModel>
#include <QIcon>
#include <iterator>
#include <memory>
#include <vector>

#include "topics.h"

class TreeModel;
class TreeView;

// A node of the contents tree: a group, whose children are its topics, or a topic. Its state
// index is -1 for a group and topic number + 1 for a topic. Nodes live in their model, one per
// group and per topic, and stay valid until the model is reset; a topic's node is made when it
// is first asked for, so a load costs the nodes that are used, not one per topic.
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

    int groupCount() const { return static_cast<int>(groups_.size()); }
    TreeNode* group(int g) const;
    std::size_t topicCount() const { return topicCount_; }
    TreeNode* topic(std::size_t t) const;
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
    void makeTopicNodes(std::size_t block) const;

    TreeView* view_;
    const catalogue::TopicTable* topics_ = nullptr;
    mutable std::vector<TreeNode> groups_;
    // The topics' nodes, kBlock to a block, each block made when one of its nodes is asked for.
    static constexpr std::size_t kBlock = 256;
    mutable std::vector<std::unique_ptr<TreeNode[]>> blocks_;
    std::size_t topicCount_ = 0;
    QIcon groupIcon_;
    QIcon topicIcon_;
};

// The topics' nodes by topic number, as the window keeps them: a view of the model, which
// makes each node when it is first asked for.
class TopicNodes {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TreeNode*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TreeNode*;
        const_iterator() = default;
        const_iterator(const TreeModel* model, std::size_t t) : model_(model), t_(t) {}
        TreeNode* operator*() const { return model_->topic(t_); }
        const_iterator& operator++() {
            ++t_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++t_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return t_ == other.t_; }

    private:
        const TreeModel* model_ = nullptr;
        std::size_t t_ = 0;
    };
    using iterator = const_iterator;

    TopicNodes() = default;
    explicit TopicNodes(const TreeModel* model) : model_(model) {}
    std::size_t size() const { return model_ ? model_->topicCount() : 0; }
    bool empty() const { return size() == 0; }
    TreeNode* operator[](std::size_t t) const { return model_->topic(t); }
    const_iterator begin() const { return {model_, 0}; }
    const_iterator end() const { return {model_, size()}; }
    void clear() { model_ = nullptr; }

private:
    const TreeModel* model_ = nullptr;
};
