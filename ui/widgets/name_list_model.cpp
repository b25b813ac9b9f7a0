/*
 * Exposes the borrowed name column as a flat list and decodes each name from code page 1251 on
 * request.
 */
#include "name_list_model.h"

#include "text.h"

QString NameListModel::text(int row) const {
    // A row outside the list yields an empty string.
    return row >= 0 && row < rowCount() ? fromCp1251((*names_)[static_cast<std::size_t>(row)]) : QString();
}

int NameListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a child level, and a flat list has none. No names set means no rows.
    return parent.isValid() || !names_ ? 0 : static_cast<int>(names_->size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    return text(index.row());
}

Qt::ItemFlags NameListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
