#pragma once
// The widget boundary of the 1251 text: volume bytes become QString for display, typed text
// becomes bytes for comparison. Nothing else in ui/ converts.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

QString fromCp1251(std::string_view bytes);
// Nothing when the text has a character that code page 1251 lacks.
std::optional<std::string> toCp1251(const QString& text);
