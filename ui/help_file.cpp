/*
 * Holds the help file name in a function-local static, empty until setHelpFile is called.
 */
#include "help_file.h"

namespace {
QString& name() {
    static QString value;
    return value;
}
}  // namespace

void setHelpFile(const QString& value) { name() = value; }
QString helpFile() { return name(); }
