#pragma once
#include <QString>
#include <functional>

class QWidget;

// The program's one report to the user, an information box with an OK button, behind a seam
// that tests replace to answer it.
using InformationHandler = std::function<void(QWidget* parent, const QString& text, const QString& caption)>;
void showInformation(QWidget* parent, const QString& text, const QString& caption);
// Returns the handler that was in place; an empty handler restores the real message box.
InformationHandler setInformationHandler(InformationHandler handler);
