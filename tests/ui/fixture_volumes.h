#pragma once
// Small volumes for window tests: UTF-8 text here, code page 1251 in the store.
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "volume_store.h"

class TForm1;

std::string cp1251(std::string_view utf8);
// The two fixture volumes of tests/fixtures.
catalogue::VolumeStore fixtureVolumes();
// A store with the given texts as resources 1 and 2.
catalogue::VolumeStore volumesOf(std::string_view functions, std::string_view messages);
// Raw bytes as both volumes.
catalogue::VolumeStore rawVolumes(std::string bytes);

QString paneText(const TForm1& form);
QStringList indexItems(const TForm1& form);
QStringList groupCaptions(const TForm1& form);
