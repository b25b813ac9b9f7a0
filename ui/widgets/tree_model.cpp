/*
 * Presents a catalogue's groups and topics to Qt as a two-level tree whose index internal pointers
 * are the nodes themselves. Group nodes are built together by setTopics; topic nodes are built 256
 * at a time by makeTopicNodes, the first time topic() reaches their block. Every node answers
 * caption, child count and expansion by calling back into its model, and expansion goes on to the
 * model's view. Nodes stay valid only until the next setTopics.
 */
#include "tree_model.h"

#include <algorithm>

#include "text.h"
#include "tree_view.h"

// Each TreeNode call is forwarded to the model, which reads the catalogue through the node's row_
// and state_.
QString TreeNode::text(int) const { return model_->caption(*this); }
int TreeNode::childCount() const { return model_->childCount(*this); }
bool TreeNode::isExpanded() const { return model_->view()->isExpanded(model_->indexOf(this)); }
void TreeNode::setExpanded(bool expanded) { model_->view()->setExpanded(model_->indexOf(this), expanded); }

TreeModel::TreeModel(TreeView* view) : QAbstractItemModel(view), view_(view) {}

void TreeModel::setTopics(const catalogue::TopicTable* topics, const QIcon& groupIcon, const QIcon& topicIcon) {
    topics_ = topics;
    groupIcon_ = groupIcon;
    topicIcon_ = topicIcon;
    const std::size_t groups = topics ? topics->groups.size() : 0;
    // Group nodes are rebuilt from scratch, so earlier pointers and indexes into them become
    // stale.
    groups_.assign(groups, TreeNode());
    for (std::size_t g = 0; g < groups; ++g) {
        groups_[g].model_ = this;
        groups_[g].row_ = static_cast<int>(g);
    }
    topicCount_ = topics ? topics->size() : 0;
    blocks_.clear();
    // The block count rounds up: 600 topics make 3 blocks, the last holding 88 nodes.
    blocks_.resize((topicCount_ + kBlock - 1) / kBlock);
}

void TreeModel::makeTopicNodes(std::size_t block) const {
    const std::size_t first = block * kBlock;
    const std::size_t end = std::min(first + kBlock, topicCount_);
    // The upper_bound lookup relies on the groups being ordered by their first topic. With groups
    // starting at 0, 100 and 300, block 1 (first topic 256) finds the group at 300 and steps back
    // to group 1.
    const std::vector<catalogue::Group>& runs = topics_->groups;
    // The group that holds the block's first topic: the last one that starts at or before it.
    std::size_t g = static_cast<std::size_t>(
        std::upper_bound(runs.begin(), runs.end(), first, [](std::size_t t, const catalogue::Group& run) { return t < run.first; }) -
        runs.begin() - 1);
    blocks_[block] = std::make_unique<TreeNode[]>(kBlock);
    // The loop steps g on once t passes the end of its group's run, so a block can span several
    // groups.
    for (std::size_t t = first; t < end; ++t) {
        while (t >= runs[g].first + runs[g].count) ++g;
        TreeNode& node = blocks_[block][t - first];
        // topic() is const and builds blocks lazily, so the back pointer drops const here.
        node.model_ = const_cast<TreeModel*>(this);
        node.parent_ = &groups_[g];
        // A topic's row is its offset within its group: topic 310 in a group starting at 300 gets
        // row 10.
        node.row_ = static_cast<int>(t - runs[g].first);
        // Adding one keeps topic 0 apart from the -1 that marks a group.
        node.state_ = static_cast<int>(t) + 1;
    }
}

TreeNode* TreeModel::group(int g) const {
    return g >= 0 && static_cast<std::size_t>(g) < groups_.size() ? &groups_[static_cast<std::size_t>(g)] : nullptr;
}

// Topic 300 lives in block 1, slot 44; any number at or past the count gives null.
TreeNode* TreeModel::topic(std::size_t t) const {
    if (t >= topicCount_) return nullptr;
    if (!blocks_[t / kBlock]) makeTopicNodes(t / kBlock);
    return &blocks_[t / kBlock][t % kBlock];
}

QModelIndex TreeModel::indexOf(const TreeNode* node) const {
    return node ? createIndex(node->row_, 0, const_cast<TreeNode*>(node)) : QModelIndex();
}

TreeNode* TreeModel::nodeAt(const QModelIndex& index) const {
    // An index from another model, or an invalid one, gives null rather than a foreign pointer.
    return index.isValid() && index.model() == this ? static_cast<TreeNode*>(index.internalPointer()) : nullptr;
}

QString TreeModel::caption(const TreeNode& node) const {
    if (!topics_) return {};
    // A group node's row indexes the groups; a topic's name is found through state_ minus one.
    if (!node.parent_) return fromCp1251(topics_->groups[static_cast<std::size_t>(node.row_)].key);
    return fromCp1251(topics_->names[static_cast<std::size_t>(node.state_ - 1)]);
}

int TreeModel::childCount(const TreeNode& node) const {
    return node.parent_ || !topics_ ? 0 : static_cast<int>(topics_->groups[static_cast<std::size_t>(node.row_)].count);
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0) return {};
    if (!parent.isValid()) return indexOf(group(row));
    const TreeNode* group = nodeAt(parent);
    // Only a group may be a parent, and the row must fall within its topic count.
    if (!group || group->parent_ || row >= childCount(*group)) return {};
    // A topic's number is its group's first topic plus the row asked for.
    const std::size_t t = topics_->groups[static_cast<std::size_t>(group->row_)].first + static_cast<std::size_t>(row);
    return indexOf(topic(t));
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
    const TreeNode* node = nodeAt(child);
    return node ? indexOf(node->parent_) : QModelIndex();
}

int TreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return groupCount();
    const TreeNode* node = nodeAt(parent);
    return node && parent.column() == 0 ? childCount(*node) : 0;
}

int TreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TreeModel::data(const QModelIndex& index, int role) const {
    const TreeNode* node = nodeAt(index);
    if (!node) return {};
    if (role == Qt::DisplayRole) return caption(*node);
    if (role == Qt::DecorationRole) return node->parent_ ? topicIcon_ : groupIcon_;
    return {};
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
    const TreeNode* node = nodeAt(index);
    if (!node) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Topic nodes are leaves, and saying so spares the view asking for their children.
    return node->parent_ ? flags | Qt::ItemNeverHasChildren : flags;
}
