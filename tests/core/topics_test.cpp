#include "topics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1251.h"

namespace {

std::string cp(std::string_view utf8) {
    std::string out;
    catalogue::utf8_to_cp1251(utf8, out);
    return out;
}

struct Catalogue {
    catalogue::LineStore lines;
    catalogue::TopicTable topics;
    Catalogue(std::string_view utf8, const catalogue::VolumeKind& kind) {
        lines.assign(cp(utf8));
        topics = catalogue::find_topics(lines, kind);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto name : topics.names) out.emplace_back(name);
        return out;
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& group : topics.groups) out.emplace_back(group.key);
        return out;
    }
};

struct HeaderCase {
    const char* volume;  // UTF-8
    bool messages;
    std::vector<std::string> names;  // UTF-8
    std::vector<std::string> keys;
};

class Headers : public testing::TestWithParam<HeaderCase> {};

TEST_P(Headers, GiveNamesAndGroups) {
    const auto& c = GetParam();
    const Catalogue cat(c.volume, c.messages ? catalogue::messages_volume() : catalogue::functions_volume());
    std::vector<std::string> names, keys;
    for (const auto& n : c.names) names.push_back(cp(n));
    for (const auto& k : c.keys) keys.push_back(cp(k));
    EXPECT_EQ(cat.names(), names);
    EXPECT_EQ(cat.keys(), keys);
}

INSTANTIATE_TEST_SUITE_P(Volumes, Headers, testing::Values(
    // A leading blank or none; the marker and one character are skipped.
    HeaderCase{" Функция _lcreat\nтекст\nФункция _lwrite\n", false, {"_lcreat", "_lwrite"}, {"_"}},
    // The name keeps both blanks; the key skips the leading one.
    HeaderCase{"Сообщение: wm_SetText \n тело\n", true, {" wm_SetText "}, {"wm"}},
    // A marker in another case is body text; a second marker in a header line is part of the name.
    HeaderCase{" Функция A\n функция находится в файле user32.dll\n Функция B Функция C\n", false,
               {"A", "B Функция C"}, {"A", "B"}},
    // A header that ends at the marker (or one character after it) has an empty name and key.
    HeaderCase{"Функция\nФункция \nСообщение:", false, {"", ""}, {""}},
    HeaderCase{"Сообщение:\nСообщение: x", true, {"", " x"}, {"", "x"}},
    // The marker anywhere in the line, after other text.
    HeaderCase{"см. Сообщение: bm_Click", true, {" bm_Click"}, {"bm"}},
    // A key that comes back after another starts a group of its own.
    HeaderCase{" Функция Lx\n Функция lstrcat\n Функция LoadIcon\n", false, {"Lx", "lstrcat", "LoadIcon"}, {"L", "l", "L"}}));

TEST(Topics, TableAndLineRanges) {
    const Catalogue cat("заголовок тома\nещё строка\n Функция A\n\n тело A\n Функция B\n тело B\n\n\n",
                        catalogue::functions_volume());
    EXPECT_EQ(cat.topics.topicstart, (std::vector<std::int32_t>{2, 5}));
    const auto first = catalogue::topic_lines(cat.topics, cat.lines, 0);
    EXPECT_EQ(first.first, 2u);
    EXPECT_EQ(first.end, 5u);
    // The last topic runs to the volume's last line, trailing empty lines included.
    const auto last = catalogue::topic_lines(cat.topics, cat.lines, 1);
    EXPECT_EQ(last.first, 5u);
    EXPECT_EQ(last.end, cat.lines.size());
    EXPECT_EQ(cat.lines.size(), 9u);
    EXPECT_FALSE(catalogue::topic_of_line(cat.topics, 1).has_value()) << "preamble lines belong to no topic";
    EXPECT_EQ(catalogue::topic_of_line(cat.topics, 4), 0u);
    EXPECT_EQ(catalogue::topic_of_line(cat.topics, 5), 1u);
    EXPECT_EQ(catalogue::topic_of_line(cat.topics, 8), 1u);
}

TEST(Topics, BadVolumesLoadWithTheRightCounts) {
    EXPECT_EQ(Catalogue("", catalogue::functions_volume()).topics.size(), 0u);
    EXPECT_EQ(Catalogue("нет заголовков\nсовсем\n", catalogue::functions_volume()).topics.size(), 0u);
    EXPECT_EQ(Catalogue("Сообщение: a\rтело\rСообщение: b\r", catalogue::messages_volume()).topics.topicstart,
              (std::vector<std::int32_t>{0, 2}));

    catalogue::LineStore lines;
    const std::string header = cp(" Функция Big ");
    lines.assign(header + std::string(1 << 20, 'x'));
    const auto big = catalogue::find_topics(lines, catalogue::functions_volume());
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(big.names[0].size(), 4u + (1u << 20));

    lines.assign(cp(" Функция A\n") + std::string(1, '\0') + cp(" Функция B\n"));
    EXPECT_EQ(catalogue::find_topics(lines, catalogue::functions_volume()).size(), 1u) << "NUL ends the text";
}

}  // namespace
