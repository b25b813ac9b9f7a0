/*
 * Checks the code page 1251 conversions: each single byte against glibc's iconv, the encoding of
 * UTF-16 text that may hold characters without a 1251 form, and the UTF-8 converter's error
 * reports with their 1-based line and column.
 */
#include "cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

// glibc's converter is the reference: every byte must decode to what it says.
TEST(Cp1251, EveryByteDecodesAsIconvDoes) {
    iconv_t cd = iconv_open("UTF-32LE", "CP1251");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char32_t out = 0;
        char* inp = &in;
        char* outp = reinterpret_cast<char*>(&out);
        size_t inleft = 1, outleft = sizeof out;
        // One byte goes in and one UTF-32LE code point comes out; rc is (size_t)-1 when iconv
        // cannot convert the byte.
        const size_t rc = iconv(cd, &inp, &inleft, &outp, &outleft);
        const char32_t ours = catalogue::cp1251_to_unicode(static_cast<unsigned char>(b));
        if (rc == static_cast<size_t>(-1)) {
            EXPECT_EQ(ours, U'\xFFFD') << "byte " << b << " is unassigned in glibc";
            EXPECT_FALSE(catalogue::unicode_to_cp1251(ours).has_value());
        } else {
            EXPECT_EQ(ours, out) << "byte " << b;
            EXPECT_EQ(catalogue::unicode_to_cp1251(ours), static_cast<unsigned char>(b)) << "byte " << b;
        }
    }
    iconv_close(cd);
}

TEST(Cp1251, TextWithoutA1251FormEncodesToNothing) {
    EXPECT_EQ(catalogue::encode_cp1251(u"Ёж №1 «да»"), std::string("\xA8\xE6 \xB9" "1 \xAB\xE4\xE0\xBB"));
    EXPECT_FALSE(catalogue::encode_cp1251(u"a \u2264 b").has_value());
    EXPECT_FALSE(catalogue::encode_cp1251(u"\U0001F600").has_value());
}

TEST(Cp1251, Utf8ErrorsNameLineAndColumn) {
    std::string out;
    EXPECT_FALSE(catalogue::utf8_to_cp1251("Функция\nок", out).has_value());
    EXPECT_EQ(out, "\xD4\xF3\xED\xEA\xF6\xE8\xFF\n\xEE\xEA");

    const auto bad = catalogue::utf8_to_cp1251("одна\nдве \u2192 три", out);
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->line, 2u);
    EXPECT_EQ(bad->column, 5u);
    EXPECT_EQ(bad->code_point, U'\u2192');

    // A UTF-8 lead byte with nothing after it; the error flags invalid UTF-8 at its column.
    const auto broken = catalogue::utf8_to_cp1251("ab\xD0", out);
    ASSERT_TRUE(broken.has_value());
    EXPECT_TRUE(broken->invalid_utf8);
    EXPECT_EQ(broken->column, 3u);
}

}  // namespace
