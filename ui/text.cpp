#include "text.h"

#include "cp1251.h"

QString fromCp1251(std::string_view bytes) {
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* data = out.data();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        data[i] = QChar(static_cast<char16_t>(catalogue::cp1251_to_unicode(static_cast<unsigned char>(bytes[i]))));
    return out;
}

std::optional<std::string> toCp1251(const QString& text) {
    return catalogue::encode_cp1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                        static_cast<std::size_t>(text.size())));
}
