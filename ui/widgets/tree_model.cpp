#include "tree_model.h"

#include "text.h"
#include "tree_view.h"

QString TreeNode::text(int) const { return model_->caption(*this); }
int TreeNode::childCount() const { return model_->childCount(*this); }
bool TreeNode::isExpanded() const { return model_->view()->isExpanded(model_->indexOf(this)); }
void TreeNode::setExpanded(bool expanded) { model_->view()->setExpanded(model_->indexOf(this), expanded); }

TreeModel::TreeModel(TreeView* view) : QAbstractItemModel(view), view_(view) {}

void TreeModel::setTopics(const catalogue::TopicTable* topics, const QIcon& groupIcon, const QIcon& topicIcon) {
    topics_ = topics;
    groupIcon_ = groupIcon;
    topicIcon_ = topicIcon;
    groupCount_ = topics ? topics->groups.size() : 0;
    nodes_.assign(groupCount_ + (topics ? topics->size() : 0), TreeNode());
    for (std::size_t g = 0; g < groupCount_; ++g) {
        TreeNode& group = nodes_[g];
        group.model_ = this;
        group.row_ = static_cast<int>(g);
        const catalogue::Group& run = topics->groups[g];
        for (std::size_t t = run.first; t < run.first + run.count; ++t) {
            TreeNode& node = nodes_[groupCount_ + t];
            node.model_ = this;
            node.parent_ = &group;
            node.row_ = static_cast<int>(t - run.first);
            node.state_ = static_cast<int>(t) + 1;
        }
    }
}

TreeNode* TreeModel::group(int g) {
    return g >= 0 && static_cast<std::size_t>(g) < groupCount_ ? &nodes_[static_cast<std::size_t>(g)] : nullptr;
}

TreeNode* TreeModel::topic(std::size_t t) {
    return groupCount_ + t < nodes_.size() ? &nodes_[groupCount_ + t] : nullptr;
}

QModelIndex TreeModel::indexOf(const TreeNode* node) const {
    return node ? createIndex(node->row_, 0, const_cast<TreeNode*>(node)) : QModelIndex();
}

TreeNode* TreeModel::nodeAt(const QModelIndex& index) const {
    return index.isValid() && index.model() == this ? static_cast<TreeNode*>(index.internalPointer()) : nullptr;
}

QString TreeModel::caption(const TreeNode& node) const {
    if (!topics_) return {};
    if (!node.parent_) return fromCp1251(topics_->groups[static_cast<std::size_t>(node.row_)].key);
    return fromCp1251(topics_->names[static_cast<std::size_t>(node.state_ - 1)]);
}

int TreeModel::childCount(const TreeNode& node) const {
    return node.parent_ || !topics_ ? 0 : static_cast<int>(topics_->groups[static_cast<std::size_t>(node.row_)].count);
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0) return {};
    if (!parent.isValid())
        return static_cast<std::size_t>(row) < groupCount_ ? indexOf(&nodes_[static_cast<std::size_t>(row)]) : QModelIndex();
    const TreeNode* group = nodeAt(parent);
    if (!group || group->parent_ || row >= childCount(*group)) return {};
    const std::size_t t = topics_->groups[static_cast<std::size_t>(group->row_)].first + static_cast<std::size_t>(row);
    return indexOf(&nodes_[groupCount_ + t]);
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
    const TreeNode* node = nodeAt(child);
    return node ? indexOf(node->parent_) : QModelIndex();
}

int TreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(groupCount_);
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
    return node->parent_ ? flags | Qt::ItemNeverHasChildren : flags;
}
