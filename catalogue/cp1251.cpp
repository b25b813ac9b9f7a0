/*
 * Maps code page 1251 bytes to Unicode and back. ASCII and the main Cyrillic run convert by
 * arithmetic, which leaves only the 64 bytes from 0x80 for a table. kUnits merges all three into
 * one 256-entry lookup, so decoding costs one index per byte. Encoding tests the two arithmetic
 * ranges first and then searches the table.
 */
#include "cp1251.h"

#include <array>

namespace catalogue {
namespace {

// Bytes 0x80..0xFF; 0xC0..0xFF are the contiguous range U+0410..U+044F.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// This byte's table entry is U+FFFD; unicode_to_cp1251 skips its index so that U+FFFD never
// encodes to 0x98.
constexpr unsigned char kUnassigned = 0x98;

// Every byte's UTF-16 unit, for decoding whole texts without a branch per byte.
constexpr std::array<char16_t, 256> kUnits = [] {
    // Filled at compile time: byte 0xC5 gives 0x0410 + 5 = U+0415, and byte 0x41 stays U+0041.
    std::array<char16_t, 256> units{};
    for (int b = 0; b < 256; ++b)
        units[b] = static_cast<char16_t>(b < 0x80 ? b : b >= 0xC0 ? 0x0410 + (b - 0xC0) : kHighHalf[b - 0x80]);
    return units;
}();

}  // namespace

// Any unsigned char indexes within the 256 entries, so no range check is needed.
char32_t cp1251_to_unicode(unsigned char byte) { return kUnits[byte]; }

std::optional<unsigned char> unicode_to_cp1251(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    // A linear scan of 64 entries, reached only for code points outside the two arithmetic ranges.
    for (unsigned i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == cp && 0x80 + i != kUnassigned) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

void decode_cp1251(std::string_view bytes, char16_t* out) {
    for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = kUnits[static_cast<unsigned char>(bytes[i])];
}

std::optional<std::string> encode_cp1251(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        // A surrogate half is never a 1251 character, so pairs need no decoding here.
        const auto byte = unicode_to_cp1251(unit);
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

std::optional<EncodeError> utf8_to_cp1251(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < in.size();) {
        const auto lead = static_cast<unsigned char>(in[i]);
        // The lead byte's high bits give the sequence length (0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3,
        // 11110xxx 4). A continuation byte or 0xF8 and above gives 0, which is reported as
        // invalid.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = length != 0 && i + length <= in.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(in[i + k]);
            valid = (next >> 6) == 0x2;
            // Each continuation byte adds six bits: D0 90 gives (0x10 << 6) | 0x10 = 0x410, which
            // encodes to 0xC0.
            cp = (cp << 6) | (next & 0x3F);
        }
        // On either error, `out` keeps the bytes converted before the failing character.
        if (!valid) return EncodeError{line, column, 0, true};
        const auto byte = unicode_to_cp1251(cp);
        if (!byte) return EncodeError{line, column, cp, false};
        out.push_back(static_cast<char>(*byte));
        // Columns count characters, not bytes, because `i` advances past the whole sequence.
        if (cp == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace catalogue
