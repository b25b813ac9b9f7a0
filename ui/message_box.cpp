/*
 * Routes information boxes through a replaceable handler kept in a function-local static; while it
 * is empty, a real QMessageBox with an OK button is shown.
 */
#include "message_box.h"

#include <QMessageBox>

namespace {
InformationHandler& handler() {
    static InformationHandler current;
    return current;
}
}  // namespace

void showInformation(QWidget* parent, const QString& text, const QString& caption) {
    if (handler()) handler()(parent, text, caption);
    else QMessageBox::information(parent, caption, text, QMessageBox::Ok);
}

InformationHandler setInformationHandler(InformationHandler next) {
    // The caller gets the old handler back so it can restore it.
    InformationHandler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}
