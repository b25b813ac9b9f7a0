#pragma once
#include <QIcon>
#include <QTreeWidget>
#include <functional>

// The contents tree. Each node has a state index (-1 unless set); selecting a node, from code
// too, runs OnChange, which can be detached and re-attached; single-expand mode: the selected
// node opens, and the branch that loses the selection closes unless the new node lies in it.
class TreeView : public QTreeWidget {
public:
    explicit TreeView(QWidget* parent = nullptr);

    std::function<void(QTreeWidgetItem*)> OnChange;

    static int stateIndex(const QTreeWidgetItem* node);
    static void setStateIndex(QTreeWidgetItem* node, int index);

    // Top-level nodes added between these two are inserted in one go.
    void beginUpdate();
    void endUpdate();
    QTreeWidgetItem* addTopLevel(const QString& caption, const QIcon& icon);
    QTreeWidgetItem* addChild(QTreeWidgetItem* parent, const QString& caption, const QIcon& icon);
    void clearNodes();

    void select(QTreeWidgetItem* node) { setCurrentItem(node); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void selectionMoved(QTreeWidgetItem* now, QTreeWidgetItem* before);
    void itemClickedAgain(QTreeWidgetItem* node);
    int updateDepth_ = 0;
    QList<QTreeWidgetItem*> pending_;
    QTreeWidgetItem* pressedCurrent_ = nullptr;
};
