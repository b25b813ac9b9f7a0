#pragma once
// The About window: product name, file version, the maker's copyright line and links, and a
// caption strip whose gradient pulses while the window is shown.
#include <QDialog>
#include <cstdint>
#include <optional>

#include "version_record.h"

class GradientCaption;
class LinkLabel;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// The animation state lives for the whole run, so a second showing continues the pulse.
extern std::int32_t gradstart;
extern bool graddown;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr, std::optional<VersionRecord> record = programVersionRecord());

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    LinkLabel* Label1 = nullptr;  // e-mail
    LinkLabel* Label2 = nullptr;  // web site
    QPushButton* OKButton = nullptr;
    GradientCaption* RxGradientCaption1 = nullptr;
    QTimer* Timer1 = nullptr;

    void FormCreate(const std::optional<VersionRecord>& record);
    void FormShow();
    void FormDeactivate();
    void Timer1Timer();
    void Label1Click();
    void Label2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

extern TAboutBox* AboutBox;
