#pragma once
// Small volumes for window tests: UTF-8 text here, code page 1251 in the store.
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "volume_store.h"

class QMenu;
class QWidget;
class TreeNode;
class TForm1;

std::string cp1251(std::string_view utf8);
// The two fixture volumes of tests/fixtures.
catalogue::VolumeStore fixtureVolumes();
// A store with the given texts as resources 1 and 2.
catalogue::VolumeStore volumesOf(std::string_view functions, std::string_view messages);
// Raw bytes as both volumes.
catalogue::VolumeStore rawVolumes(std::string bytes);

QString paneText(const TForm1& form);
QStringList indexItems(const TForm1& form);
QStringList groupCaptions(const TForm1& form);

// A Functions volume of n topics named T01, T02, ...
catalogue::VolumeStore numberedVolumes(int n);
// A form shown on the offscreen screen, with the index page active when `indexPage`.
void showForm(TForm1& form, bool indexPage);
// Real mouse clicks on an index item and on a tree node.
void clickIndexItem(TForm1& form, int row);
void clickTreeNode(TForm1& form, TreeNode* node);
// Types any text, one key click per character, into the widget.
void typeText(QWidget* widget, const QString& text);
// Points the help command at the help file the build puts beside the program.
void useBuiltHelpFile();

// Answers the program's message box while it lives, keeping "caption: text" of each one shown.
struct MessageBoxes {
    QStringList shown;
    MessageBoxes();
    ~MessageBoxes();
};

// Captions of a history menu, top first.
QStringList menuCaptions(const QMenu* menu);
