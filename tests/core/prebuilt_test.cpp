/*
 * Checks PrebuiltCatalogue. An image built from a volume's bytes must give the same catalogue that
 * a load builds from the bytes. It must load in place, with its line spans and header lines inside
 * the image and its names inside the bytes. It must open only for the exact bytes and kind it was
 * built from, and when no image opens, load_catalogue catalogues the bytes instead.
 */
#include "prebuilt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "catalogue_match.h"
#include "cp1251.h"

namespace {

std::string cp(std::string_view utf8) {
    std::string out;
    catalogue::utf8_to_cp1251(utf8, out);
    return out;
}

// Fixtures are read as UTF-8 from under a path the build supplies as a string macro, then turned
// into 1251 bytes.
std::string fixture(const std::string& name) {
    std::ifstream in(VELTRON_FIXTURES "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return cp(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

struct VolumeCase {
    const char* what;
    std::string bytes;  // code page 1251
    bool messages;
};

class Prebuilt : public testing::TestWithParam<VolumeCase> {};

TEST_P(Prebuilt, GivesTheCatalogueThatALoadBuilds) {
    const VolumeCase& c = GetParam();
    const catalogue::VolumeKind& kind = c.messages ? catalogue::messages_volume() : catalogue::functions_volume();
    const std::string image = catalogue::PrebuiltCatalogue::build(c.bytes, kind);
    EXPECT_EQ(catalogue_match::difference(c.bytes, image, kind), "");
}

using namespace std::string_literals;
// In "names", "Функция" alone and " Функция " give empty names, since the name would start at or
// past the line's end. Lx comes back, and its first topic must win by name, while the key L comes
// back after l. In "blanks", "  wm_Char " and " wm_Char" trim to one name.
INSTANTIATE_TEST_SUITE_P(Volumes, Prebuilt, testing::Values(
    VolumeCase{"functions fixture", fixture("functions.txt"), false},
    VolumeCase{"messages fixture", fixture("messages.txt"), true},
    VolumeCase{"search fixture", fixture("search.txt"), false},
    VolumeCase{"empty", "", false},
    VolumeCase{"no header", cp("нет заголовков\nсовсем\n"), true},
    // Breaks of every kind, no final break, a NUL that ends the text early.
    VolumeCase{"breaks", cp("Сообщение: a\rтело\r\nСообщение: b\n\n\rСообщение: c"), true},
    VolumeCase{"NUL", cp(" Функция A\n") + "\0"s + cp(" Функция B\n"), false},
    // Empty names and keys, names that come back (the first topic wins), keys that come back.
    VolumeCase{"names", cp("Функция\n Функция Lx\n Функция lstrcat\n Функция Lx\n Функция \n Функция LoadIcon\n"), false},
    VolumeCase{"blanks", cp("Сообщение:\nСообщение:  wm_Char \nСообщение: wm_Char\nСообщение: x"), true}),
    [](const testing::TestParamInfo<VolumeCase>& info) {
        // Blanks become underscores, as test parameter names may hold only letters, digits and
        // underscores.
        std::string name = info.param.what;
        for (char& c : name) if (c == ' ') c = '_';
        return name;
    });

TEST(Prebuilt, LoadsInPlace) {
    const std::string bytes = fixture("functions.txt");
    const catalogue::VolumeKind& kind = catalogue::functions_volume();
    const std::string image = catalogue::PrebuiltCatalogue::build(bytes, kind);
    catalogue::LineStore lines;
    catalogue::TopicTable topics;
    catalogue::load_catalogue(bytes, image, kind, lines, topics);
    // True for a pointer into the image's buffer, which shows that the load used the image rather
    // than copies of it.
    const auto inImage = [&image](const void* p) {
        return p >= static_cast<const void*>(image.data()) && p < static_cast<const void*>(image.data() + image.size());
    };
    EXPECT_TRUE(inImage(lines.spans().data())) << "the lines are the image's";
    EXPECT_TRUE(inImage(topics.topicstart.data())) << "so are the header lines";
    EXPECT_EQ(lines.text().data(), bytes.data());
    ASSERT_FALSE(topics.names.empty());
    EXPECT_TRUE(topics.names[0].data() > bytes.data() && topics.names[0].data() < bytes.data() + bytes.size())
        << "the names are views of the bytes";
}

TEST(Prebuilt, OpensOnlyTheImageOfTheseBytesAndThisKind) {
    const std::string bytes = fixture("messages.txt");
    const catalogue::VolumeKind& kind = catalogue::messages_volume();
    const std::string image = catalogue::PrebuiltCatalogue::build(bytes, kind);
    using catalogue::PrebuiltCatalogue;
    EXPECT_TRUE(PrebuiltCatalogue::open(image, bytes, kind));
    EXPECT_FALSE(PrebuiltCatalogue::open(image, bytes, catalogue::functions_volume())) << "another kind";
    // One extra break after the bytes is enough for the image to be refused.
    EXPECT_FALSE(PrebuiltCatalogue::open(image, bytes + "\n", kind)) << "other bytes";
    EXPECT_FALSE(PrebuiltCatalogue::open(image.substr(0, image.size() - 1), bytes, kind)) << "cut short";
    EXPECT_FALSE(PrebuiltCatalogue::open(image + '\0', bytes, kind)) << "too long";
    EXPECT_FALSE(PrebuiltCatalogue::open({}, bytes, kind)) << "none";
    std::string other = image;
    other[0] = 'X';
    EXPECT_FALSE(PrebuiltCatalogue::open(other, bytes, kind)) << "not a catalogue";
    // The same image bytes, starting one byte further on in memory, so only where they lie
    // differs.
    const std::string shifted = " " + image;
    EXPECT_FALSE(PrebuiltCatalogue::open(std::string_view(shifted).substr(1), bytes, kind)) << "where it cannot be read";

    // Without an image that opens, a load builds the catalogue from the bytes.
    for (std::string_view wrong : {std::string_view(), std::string_view(other), std::string_view(shifted).substr(1)}) {
        catalogue::LineStore lines;
        catalogue::TopicTable topics;
        catalogue::load_catalogue(bytes, wrong, kind, lines, topics);
        catalogue::LineStore built;
        built.assign_view(bytes);
        EXPECT_EQ(lines.size(), built.size());
        EXPECT_TRUE(std::ranges::equal(topics.topicstart, catalogue::find_topics(built, kind).topicstart));
        EXPECT_FALSE(topics.names.empty());
    }
}

}  // namespace
