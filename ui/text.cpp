#include "text.h"

#include "cp1251.h"

#include <array>

namespace {
const std::array<char16_t, 256>& table() {
    static const std::array<char16_t, 256> units = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(catalogue::cp1251_to_unicode(static_cast<unsigned char>(b)));
        return t;
    }();
    return units;
}
}  // namespace

QString fromCp1251(std::string_view bytes) {
    const auto& units = table();
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* data = reinterpret_cast<char16_t*>(out.data());
    for (std::size_t i = 0; i < bytes.size(); ++i) data[i] = units[static_cast<unsigned char>(bytes[i])];
    return out;
}

std::optional<std::string> toCp1251(const QString& text) {
    return catalogue::encode_cp1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                        static_cast<std::size_t>(text.size())));
}
