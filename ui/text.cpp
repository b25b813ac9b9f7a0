/*
 * Converts between code page 1251 bytes and QString by handing QString's UTF-16 buffer to the
 * catalogue codec.
 */
#include "text.h"

#include "cp1251.h"

QString fromCp1251(std::string_view bytes) {
    // Sized to the byte count, one UTF-16 unit per byte.
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    catalogue::decode_cp1251(bytes, reinterpret_cast<char16_t*>(out.data()));
    return out;
}

std::optional<std::string> toCp1251(const QString& text) {
    return catalogue::encode_cp1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                        static_cast<std::size_t>(text.size())));
}
