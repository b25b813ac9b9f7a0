#pragma once
#include <QListWidget>
#include <QStringList>
#include <functional>

// The index list. OnClick runs for a user's mouse click on an item (the selected one too) and
// for every selection change made by keys, its own or forwarded; selecting from code is silent.
class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);

    std::function<void()> OnClick;

    // Items added between these two are inserted in one go.
    void beginUpdate();
    void endUpdate();
    void addItem(const QString& text);
    void clearItems();

    int itemIndex() const { return currentRow(); }
    void setItemIndex(int index);
    QString itemText(int index) const;
    int itemCount() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clickIf(bool happened);
    int updateDepth_ = 0;
    QStringList pending_;
};
