#pragma once
// Code page 1251 (Windows Cyrillic) to and from Unicode.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

// Unicode code point of a 1251 byte; 0xFFFD for the one byte (0x98) the code page leaves unassigned.
char32_t cp1251_to_unicode(unsigned char byte);

// The 1251 byte of a code point, or nothing when code page 1251 has no byte for it.
std::optional<unsigned char> unicode_to_cp1251(char32_t code_point);

// Whole strings. UTF-16 on the Unicode side because that is what the widget layer holds;
// decoding writes bytes.size() units into `out`, one per byte.
void decode_cp1251(std::string_view bytes, char16_t* out);

// Nothing when any character lacks a 1251 byte: such text must match nothing, never a "?".
std::optional<std::string> encode_cp1251(std::u16string_view text);

// UTF-8 to 1251 for the build-time encoder: reports the first character without a 1251 byte
// (or an invalid UTF-8 sequence) by its 1-based line and column.
struct EncodeError {
    std::size_t line = 0;
    std::size_t column = 0;
    char32_t code_point = 0;
    bool invalid_utf8 = false;
};
std::optional<EncodeError> utf8_to_cp1251(std::string_view utf8, std::string& out);

}  // namespace catalogue
