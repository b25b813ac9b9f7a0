#pragma once
// The browsing window: contents tree and index on the left, the topic on the right.
#include <QMainWindow>
#include <cstdint>
#include <string>
#include <vector>

#include "history.h"
#include "image_list.h"
#include "lines.h"
#include "search.h"
#include "see_also.h"
#include "topics.h"
#include "tree_model.h"
#include "volume_store.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class Edit;
class FindDialog;
class HelpWindow;
class ListBox;
class RichEdit;
class TopicLinks;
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
    TopicLinks* paneLinks = nullptr;  // the "См. также" names of the shown topic
    QMenu* PopupMenu1 = nullptr;  // back list
    QMenu* PopupMenu2 = nullptr;  // forward list
    FindDialog* FindDialog1 = nullptr;
    ImageList ImageList1;

    // Catalogue of the loaded volume.
    catalogue::LineStore volumelines;
    catalogue::TopicTable topics;
    TopicNodes topicnode;  // by topic number: the topic's node in TreeView1
    catalogue::SearchPosition findpos;
    QString findtext;  // the latest search text, as typed
    catalogue::SearchText searchtext;  // the loaded volume folded for the search
    bool wasclicked = false;
    // The topic the latest ListBox1Click opened.
    std::string lastcaption;  // code page 1251
    std::int32_t lastindex = 0;
    // The back and forward lists, mirrored by PopupMenu1 and PopupMenu2.
    catalogue::HistoryList backList;
    catalogue::HistoryList forwardList;

    void FormCreate();
    void FormClose();
    void ToolButton10Click(QToolButton* Sender);
    void loadfromstream();
    void richedit_fill();

    void ListBox1Click();
    void TreeView1Change(TreeNode* Node);
    void treew();
    void Edit1KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void Edit1KeyUp(int& Key, Qt::KeyboardModifiers Shift);

    void ToolButton6Click();
    void FindDialog1Find();
    void _find();
    void FindDialog1FindAll();
    void FindDialog1Choose(std::size_t topic);  // a row of the dialog's list
    void followLink(int link);                  // a link of the shown topic

    void ToolButton1Click();
    void ToolButton3Click();
    void RichEdit1SelectionChange();
    void RichEdit1ZoomWheel(int notches);
    void ToolButton5Click();
    void ToolButton13Click();
    void ToolButton7Click();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);

    void ToolButton14Click();
    void ToolButton16Click();
    void popmenuClick(QAction* Sender);
    void popmenu2Click(QAction* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    const catalogue::VolumeKind& selectedVolume() const;
    std::string selectedName() const;  // code page 1251; empty without a selection
    void attachTreeChange();

    // History entries: the lists hold the data, the menus show it position for position.
    enum class History { Back, Forward };
    void addEntry(History list, const std::string& caption, int tag);  // caption in code page 1251
    void addEntryForCurrentTopic(History list);
    void deleteEntry(History list, std::size_t position);
    void clearHistory();
    void goToTopic(int t);
    void historyStep(History from);
    void historyJump(History from, QAction* entry);
    QToolButton* historyButton(History list) const;
    catalogue::SearchOptions searchOptions() const;
    // Links: the shown topic's, and every topic of both volumes by name, indexed on first use.
    void markLinks(std::size_t first, std::size_t end);
    const catalogue::TopicNames& topicNamesOf(const catalogue::VolumeKind& kind);
    struct LinkTarget {
        int resource;
        int topic;
    };
    std::vector<LinkTarget> linkTargets_;
    catalogue::TopicNames functionNames_;
    catalogue::TopicNames messageNames_;

    catalogue::VolumeStore volumes_;
    HelpWindow* helpWindow_ = nullptr;
};

extern TForm1* Form1;
