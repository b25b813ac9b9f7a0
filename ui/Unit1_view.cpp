// View commands and the window's function keys: font size, copy, help, About, the splitter.
#include <QToolButton>

#include "Unit1.h"
#include "Unit2.h"
#include "edit.h"
#include "help_file.h"
#include "help_window.h"
#include "list_box.h"
#include "message_box.h"
#include "rich_edit.h"

namespace {
constexpr int kSmallest = 8;
constexpr int kLargest = 14;
}  // namespace

void TForm1::ToolButton1Click() {
    if (RichEdit1->fontPointSize() <= kSmallest) return;
    ToolButton3->setEnabled(true);
    RichEdit1->setFontPointSize(RichEdit1->fontPointSize() - 2);
    if (RichEdit1->fontPointSize() == kSmallest) ToolButton1->setEnabled(false);
}

void TForm1::ToolButton3Click() {
    if (RichEdit1->fontPointSize() >= kLargest) return;
    ToolButton1->setEnabled(true);
    RichEdit1->setFontPointSize(RichEdit1->fontPointSize() + 2);
    if (RichEdit1->fontPointSize() == kLargest) ToolButton3->setEnabled(false);
}

// Ctrl + wheel runs the font buttons while they are enabled, so the size keeps to their steps
// and the buttons keep in step with the size.
void TForm1::RichEdit1ZoomWheel(int notches) {
    for (; notches > 0; --notches)
        if (ToolButton3->isEnabled()) ToolButton3Click();
    for (; notches < 0; ++notches)
        if (ToolButton1->isEnabled()) ToolButton1Click();
}

void TForm1::RichEdit1SelectionChange() { ToolButton5->setEnabled(RichEdit1->selectionLength() > 0); }

void TForm1::ToolButton5Click() {
    // Toolbar buttons take no focus, so the control that had it before the click is copied from.
    if (RichEdit1->hasFocus()) RichEdit1->copy();
    if (Edit1->hasFocus()) Edit1->copy();
}

void TForm1::ToolButton13Click() {
    const QString path = findHelpFile(helpFile());
    if (!helpWindow_) helpWindow_ = new HelpWindow(this);
    if (path.isEmpty() || !helpWindow_->showContents(path))
        showInformation(this, QStringLiteral("Не удалось открыть файл справки %1.").arg(helpFile()),
                        QStringLiteral("Помощь"));
}

void TForm1::ToolButton7Click() {
    if (AboutBox) AboutBox->exec();
}

void TForm1::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // Every test is made, in this order, whatever an earlier one did; the key goes on to the
    // focused control afterwards.
    if (Key == Qt::Key_F && (Shift & Qt::ControlModifier)) ToolButton6Click();
    if (Key == Qt::Key_F3) ToolButton10Click(ToolButton11);
    if (Key == Qt::Key_F2) ToolButton10Click(ToolButton10);
    if (Key == Qt::Key_F6 && ToolButton14->isEnabled()) ToolButton14Click();
    if (Key == Qt::Key_F7 && ToolButton16->isEnabled()) ToolButton16Click();
    if (Key == Qt::Key_F1) ToolButton13Click();
}
