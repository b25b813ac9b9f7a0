#include "volume_kind.h"

#include "cp1251.h"

namespace catalogue {
namespace {

std::string cp1251(std::string_view utf8) {
    std::string out;
    utf8_to_cp1251(utf8, out);
    return out;
}

}  // namespace

const VolumeKind& functions_volume() {
    static const VolumeKind kind{1, cp1251("Функция"), 8, 0, 1, cp1251(" Всего функций: ")};
    return kind;
}

const VolumeKind& messages_volume() {
    // Names keep the blank after the colon, so the key skips it.
    static const VolumeKind kind{2, cp1251("Сообщение:"), 10, 1, 2, cp1251(" Всего сообщений: ")};
    return kind;
}

}  // namespace catalogue
