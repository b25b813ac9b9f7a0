#include "Unit2.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "gradient_caption.h"
#include "link_label.h"
#include "window_placement.h"

TAboutBox* AboutBox = nullptr;
std::int32_t gradstart = 0;
bool graddown = false;

namespace {
constexpr int kCaptionHeight = 20;  // the painted caption strip above the stored layout
constexpr int kBorder = 1;          // the window's own single border
}  // namespace

TAboutBox::TAboutBox(QWidget* parent, std::optional<VersionRecord> record) : QDialog(parent) {
    setWindowTitle(QStringLiteral("О программе"));
    // The painted caption strip is the title bar, so the desktop draws none: that is the one way
    // to keep every window manager from putting buttons on it (some add them for any dialog,
    // whatever the window asks). The window draws its own single border and stays on top.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(298 + 2 * kBorder, 157 + kCaptionHeight + 2 * kBorder);

    RxGradientCaption1 = new GradientCaption(QStringLiteral("О программе"), this);
    RxGradientCaption1->setGeometry(kBorder, kBorder, 298, kCaptionHeight);
    auto* client = new QWidget(this);
    client->setGeometry(kBorder, kBorder + kCaptionHeight, 298, 157);

    Panel1 = new QFrame(client);
    Panel1->setGeometry(8, 8, 281, 123);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setAccessibleName(QStringLiteral("Сведения о программе"));
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(16, 8, 65, 65);
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/veltron.svg")).pixmap(QSize(64, 64)));
    ProductName = new QLabel(QStringLiteral("Вельтрон"), Panel1);
    ProductName->move(96, 16);
    Version = new QLabel(QStringLiteral("Версия"), Panel1);
    Version->move(96, 40);
    Copyright = new QLabel(QStringLiteral("© 2026 Авторы Вельтрона"), Panel1);
    Copyright->move(16, 80);
    const MakerLinks links = makerLinks();
    Label1 = new LinkLabel(links.email, Panel1);
    Label1->move(17, 99);
    Label2 = new LinkLabel(links.site, Panel1);
    Label2->move(169, 99);
    for (QLabel* label : {ProductName, Version, Copyright, static_cast<QLabel*>(Label1), static_cast<QLabel*>(Label2)})
        label->adjustSize();

    OKButton = new QPushButton(QStringLiteral("OK"), client);
    OKButton->setGeometry(111, 132, 75, 25);
    OKButton->setDefault(true);
    OKButton->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Label1->OnClick = [this] { Label1Click(); };
    Label2->OnClick = [this] { Label2Click(); };
    FormCreate(record);
}

void TAboutBox::FormCreate(const std::optional<VersionRecord>& record) {
    Version->setText(QStringLiteral("Версия") + QStringLiteral(": ") + versionText(record));
    Version->adjustSize();
    placeCentred(this, size());
}

void TAboutBox::FormShow() {
    if (isVisible()) Timer1->start();
}

// The end of the modal run hides the window; that is when the pulse stops. Switching to another
// application leaves the timer running.
void TAboutBox::FormDeactivate() { Timer1->stop(); }

void TAboutBox::Timer1Timer() {
    RxGradientCaption1->setStartColour(QColor(gradstart, 0, 0));
    if (gradstart == 0) graddown = false;
    if (gradstart == 240) graddown = true;
    gradstart += graddown ? -16 : 16;
}

void TAboutBox::Label1Click() { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Label1->text())); }

void TAboutBox::Label2Click() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + Label2->text() + QStringLiteral("/")));
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    OKButton->setFocus();
    FormShow();
}

void TAboutBox::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    FormDeactivate();
}

void TAboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TAboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) RxGradientCaption1->update();
}
