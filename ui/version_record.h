#pragma once
// The program's version record: a "FileVersion" string and four fixed numbers.
#include <QString>
#include <array>
#include <optional>

struct VersionRecord {
    std::optional<QString> fileVersion;  // the first translation's "FileVersion", if any
    std::array<int, 4> fixed{};         // major, minor, release, build
};

// The record compiled into the program; nothing when it has none.
std::optional<VersionRecord> programVersionRecord();

// What the About window shows after "Версия: ".
QString versionText(const std::optional<VersionRecord>& record);

struct MakerLinks {
    QString email;
    QString site;
};
MakerLinks makerLinks();
