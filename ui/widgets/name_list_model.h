#pragma once
#include <QAbstractListModel>

#include "topics.h"

// One row per name, viewing names in code page 1251 that the caller keeps alive; a row's text
// is decoded only when a view asks for it, so the cost of the rows is what is on screen.
class NameListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Between these two the names may change under the model (a load rebuilding them).
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    // Only between beginReset and endReset; none for no rows.
    void setNames(const catalogue::NameColumn* names) { names_ = names; }
    QString text(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const catalogue::NameColumn* names_ = nullptr;
};
