#pragma once
#include <QListView>
#include <functional>

#include "topics.h"

class NameListModel;

// The index list: one row per topic name, shown through a model over the catalogue's names,
// so that a load costs a model reset rather than an item per topic. OnClick runs for a user's
// mouse click on an item (the selected one too) and for every selection change made by keys,
// its own or forwarded; selecting from code is silent.
class ListBox : public QListView {
public:
    explicit ListBox(QWidget* parent = nullptr);

    std::function<void()> OnClick;

    // The items are replaced between these two, in one reset of the list.
    void beginUpdate();
    void endUpdate();
    // Names in code page 1251 that stay as they are until the next setItems or clearItems.
    void setItems(const catalogue::NameColumn& names);
    void clearItems();

    int itemIndex() const { return currentIndex().row(); }
    void setItemIndex(int index);
    QString itemText(int index) const;
    int itemCount() const;
    int count() const { return itemCount(); }  // the name Qt's item list gives it
    QModelIndex indexOf(int row) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clickIf(bool happened);
    NameListModel* names_;
    int updateDepth_ = 0;
};
