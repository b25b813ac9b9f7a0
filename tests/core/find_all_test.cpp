/*
 * Checks find_all, which lists each topic holding the search text with its match count and the
 * line and byte of its first match, against search_step and match_ranges on one small volume. The
 * listed topics must be those that steps down from topic 0 visit, in the same order, and each
 * count must equal the ranges that showing the topic marks. Searching upward must list as many
 * topics.
 */
#include "find_all.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1251.h"

namespace {

using catalogue::SearchOptions;

std::string cp(std::string_view utf8) {
    std::string out;
    catalogue::utf8_to_cp1251(utf8, out);
    return out;
}

// The first field is the direction, as up.down below shows; all four of these search downward.
constexpr SearchOptions anyCase{true, false, false};
constexpr SearchOptions exactCase{true, true, false};
constexpr SearchOptions wholeWord{true, false, true};
constexpr SearchOptions exactWholeWord{true, true, true};

// Line numbers on the right.
constexpr const char* kVolume =
    "вступление: hwnd только здесь\n"                           // 0
    " Функция Alpha\n"                                          // 1
    " Описание: hwnd в начале; HWND ещё раз, и Hwnd.\n"         // 2
    " Функция Beta\n ничего\n"                                  // 3, 4
    " Функция HwndOwner\n владелец my_hwnd\n"                   // 5, 6
    " Функция Omega\n\n aaaa\n последняя: hwnd\n";              // 7..10

// One listed topic: its number, its matches, and the absolute line and byte offset within that
// line of its first match.
struct Row {
    std::size_t topic, matches, line, start;
    bool operator==(const Row&) const = default;
};

struct Case {
    const char* name;
    const char* text;
    SearchOptions options;
    std::vector<Row> rows;
};

class FindAll : public testing::TestWithParam<Case> {};

TEST_P(FindAll, ListsWhatTheStepsVisitWithCountsAndFirstLines) {
    const Case& c = GetParam();
    catalogue::LineStore lines;
    lines.assign(cp(kVolume));
    const catalogue::TopicTable topics = catalogue::find_topics(lines, catalogue::functions_volume());
    catalogue::SearchText text;
    const std::string find = cp(c.text);

    const catalogue::FoundTopics found = catalogue::find_all(lines, topics, text, find, c.options);
    std::vector<Row> rows;
    std::size_t total = 0;
    for (const catalogue::FoundTopic& f : found.topics) {
        rows.push_back({f.topic, f.matches, f.line, f.start});
        EXPECT_EQ(f.length, find.size());
        total += f.matches;
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(found.matches, total);

    // The same topics as steps down from topic 0, and as many matches as showing each colours;
    // in either direction the list is the same.
    std::vector<std::size_t> visited;
    // Steps start at topic position 0, and each goes on from position_after the hit, so it resumes
    // past the topic just shown.
    for (catalogue::SearchPosition at = 0;;) {
        const auto hit = catalogue::search_step(lines, topics, text, find, c.options, at);
        if (!hit) break;
        visited.push_back(hit->topic);
        const catalogue::LineRange range = catalogue::topic_lines(topics, lines, hit->topic);
        EXPECT_EQ(catalogue::match_ranges(lines, text, range.first, range.end, find, c.options).size(),
                  found.topics[visited.size() - 1].matches);
        at = catalogue::position_after(*hit, c.options);
    }
    std::vector<std::size_t> listed;
    for (const Row& row : rows) listed.push_back(row.topic);
    EXPECT_EQ(listed, visited);
    SearchOptions up = c.options;
    up.down = false;
    EXPECT_EQ(catalogue::find_all(lines, topics, text, find, up).topics.size(), rows.size());
}

INSTANTIATE_TEST_SUITE_P(Rules, FindAll, testing::Values(
    Case{"any_case", "hwnd", anyCase, {{0, 3, 2, 11}, {2, 2, 5, 9}, {3, 1, 10, 12}}},
    Case{"match_case", "Hwnd", exactCase, {{0, 1, 2, 42}, {2, 1, 5, 9}}},
    Case{"whole_word", "hwnd", wholeWord, {{0, 3, 2, 11}, {3, 1, 10, 12}}},
    Case{"match_case_and_whole_word", "HWND", exactWholeWord, {{0, 1, 2, 26}}},
    Case{"overlapping", "aa", anyCase, {{3, 3, 9, 1}}},
    Case{"only_in_the_preamble", "только", anyCase, {}},
    Case{"nowhere", "zzz", anyCase, {}},
    Case{"empty_text", "", anyCase, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(FindAll, EmptyCatalogue) {
    catalogue::SearchText text;
    for (const char* volume : {"", "вступление без заголовков hwnd\n"}) {
        catalogue::LineStore lines;
        lines.assign(cp(volume));
        const catalogue::TopicTable topics = catalogue::find_topics(lines, catalogue::functions_volume());
        // The one SearchText is reset before it is used with the next volume's lines.
        text.reset();
        const catalogue::FoundTopics found = catalogue::find_all(lines, topics, text, "hwnd", anyCase);
        EXPECT_TRUE(found.topics.empty());
        EXPECT_EQ(found.matches, 0u);
    }
}

}  // namespace
