#pragma once
#include <QString>

// The application's help file name, set once at start-up; it has no directory part.
void setHelpFile(const QString& name);
QString helpFile();
