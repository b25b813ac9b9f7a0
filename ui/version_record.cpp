/*
 * Builds the version record from build-time macros and turns it into the About window's version
 * text.
 */
#include "version_record.h"

#include "version_info.h"

std::optional<VersionRecord> programVersionRecord() {
    return VersionRecord{QStringLiteral(VELTRON_FILE_VERSION),
                         {VELTRON_VERSION_MAJOR, VELTRON_VERSION_MINOR, VELTRON_VERSION_PATCH, VELTRON_VERSION_TWEAK}};
}

QString versionText(const std::optional<VersionRecord>& record) {
    if (!record) return {};
    if (record->fileVersion && !record->fileVersion->isEmpty()) return *record->fileVersion;
    const auto& v = record->fixed;
    return QString::asprintf("%d.%d.%d.%d", v[0], v[1], v[2], v[3]);
}

MakerLinks makerLinks() { return {QStringLiteral(VELTRON_MAKER_EMAIL), QStringLiteral(VELTRON_MAKER_SITE)}; }
