#pragma once
#include <QDialog>
#include <QStringList>

class QTextBrowser;

// Where the help file is looked for: beside the program, then in the installed data folder.
QStringList helpDirectories();
// Tests point the lookup elsewhere; an empty list restores the default.
void setHelpDirectories(const QStringList& directories);
// The full path of the named help file, or empty when it is in none of the directories.
QString findHelpFile(const QString& name);

// The help window: the help document, opened at its contents.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Loads the document and scrolls to its contents; false when the file cannot be read.
    bool showContents(const QString& path);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};
