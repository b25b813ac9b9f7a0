#pragma once
// The browsing window: contents tree and index on the left, the topic on the right.
#include <QMainWindow>
#include <cstdint>
#include <vector>

#include "image_list.h"
#include "lines.h"
#include "topics.h"
#include "volume_store.h"

class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class Edit;
class ListBox;
class RichEdit;
class TreeView;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(catalogue::VolumeStore volumes, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, by their designer names.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton10 = nullptr;  // Functions volume
    QToolButton* ToolButton11 = nullptr;  // Messages volume
    QToolButton* ToolButton14 = nullptr;  // back
    QToolButton* ToolButton16 = nullptr;  // forward
    QToolButton* ToolButton1 = nullptr;   // smaller font
    QToolButton* ToolButton3 = nullptr;   // larger font
    QToolButton* ToolButton5 = nullptr;   // copy
    QToolButton* ToolButton6 = nullptr;   // search
    QToolButton* ToolButton13 = nullptr;  // help
    QToolButton* ToolButton7 = nullptr;   // about
    QLabel* StatusBar1Panel0 = nullptr;
    QWidget* Panel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    TreeView* TreeView1 = nullptr;
    QWidget* Panel2 = nullptr;
    Edit* Edit1 = nullptr;
    ListBox* ListBox1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* Panel3 = nullptr;
    RichEdit* RichEdit1 = nullptr;
    QMenu* PopupMenu1 = nullptr;  // back list
    QMenu* PopupMenu2 = nullptr;  // forward list
    ImageList ImageList1;

    // Catalogue of the loaded volume.
    catalogue::LineStore volumelines;
    catalogue::TopicTable topics;
    std::vector<QTreeWidgetItem*> topicnode;
    std::int32_t findpos = 0;
    bool wasclicked = false;

    void FormCreate();
    void FormClose();
    void ToolButton10Click(QToolButton* Sender);
    void loadfromstream();
    void richedit_fill();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    const catalogue::VolumeKind& selectedVolume() const;

    catalogue::VolumeStore volumes_;
};

extern TForm1* Form1;
