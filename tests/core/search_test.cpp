/*
 * Checks the search primitives on 1251 bytes: myuppercase folding, line_matches under the case and
 * whole-word rules, search_step walks in both directions over a volume with a preamble,
 * last_occurrence for every block size of the backward scan, and match_ranges. The cases share
 * some rules. Matches never cross a line break, and the preamble before the first header is never
 * searched. The whole-word test looks at the bytes on both sides, even outside the range asked
 * about.
 */
#include "search.h"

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

TEST(MyUppercase, FoldsLatinAndCyrillicButNotYo) {
    EXPECT_EQ(catalogue::myuppercase(cp("hWnd_1 окно ЁЖ ёж")), cp("HWND_1 ОКНО ЁЖ ёЖ"));
    // Byte by byte, 0x61 to 0x7A and 0xE0 upward lose 0x20, so 0x61 becomes 0x41 and 0xFF becomes
    // 0xDF; every other byte stays.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const bool folds = (b >= 0x61 && b <= 0x7A) || b >= 0xE0;
        EXPECT_EQ(catalogue::myuppercase(byte), folds ? b - 0x20 : b) << b;
    }
}

struct LineCase {
    const char* name;
    const char* line;
    const char* text;
    SearchOptions options;
    bool hit;
};

class LineHits : public testing::TestWithParam<LineCase> {};

TEST_P(LineHits, FollowTheStepsRule) {
    const LineCase& c = GetParam();
    EXPECT_EQ(catalogue::line_matches(cp(c.line), cp(c.text), c.options), c.hit);
}

constexpr SearchOptions anyCase{true, false, false};
constexpr SearchOptions exactCase{true, true, false};
constexpr SearchOptions wholeWord{true, false, true};

// Under whole word, a letter, digit, underscore, Cyrillic letter or ё next to the occurrence
// spoils it, while the line's ends, punctuation and tabs do not. Each occurrence is tested, so a
// later whole one still hits.
INSTANTIATE_TEST_SUITE_P(Rules, LineHits, testing::Values(
    LineCase{"any_case", "HWND hWnd", "hwnd", anyCase, true},
    LineCase{"exact_case_misses", "HWND Hwnd", "hwnd", exactCase, false},
    LineCase{"exact_case_hits", "HWND hWnd", "hWnd", exactCase, true},
    LineCase{"cyrillic_folds", "ОКНО", "окно", anyCase, true},
    LineCase{"yo_is_not_folded", "ёлка", "Ёлка", anyCase, false},
    LineCase{"cyrillic_er_is_not_latin_p", "pабота", "работа", anyCase, false},
    LineCase{"empty_text", "всё", "", anyCase, false},
    LineCase{"word_at_line_start", "hwnd окна", "hwnd", wholeWord, true},
    LineCase{"word_at_line_end", "окно hwnd", "hwnd", wholeWord, true},
    LineCase{"word_next_to_punctuation", "f(hwnd, 0)", "hwnd", wholeWord, true},
    LineCase{"word_next_to_tab", "\thwnd\t", "HWND", wholeWord, true},
    LineCase{"inside_a_word", "GetWindowRect", "window", wholeWord, false},
    LineCase{"after_underscore", "my_hwnd", "hwnd", wholeWord, false},
    LineCase{"before_digit", "hwnd2", "hwnd", wholeWord, false},
    LineCase{"next_to_cyrillic", "hwndы", "hwnd", wholeWord, false},
    LineCase{"next_to_yo", "ёhwnd", "hwnd", wholeWord, false},
    LineCase{"second_occurrence_is_whole", "hwnds hwnd", "hwnd", wholeWord, true},
    LineCase{"only_blanks", "a  b", "  ", anyCase, true},
    LineCase{"line_break_in_text", "a", "a\nb", anyCase, false}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A volume with a preamble, a header that holds the text, and the text in the last topic.
struct Volume {
    catalogue::LineStore lines;
    catalogue::TopicTable topics;
    catalogue::SearchText text;
    explicit Volume(std::string_view utf8) {
        lines.assign(cp(utf8));
        topics = catalogue::find_topics(lines, catalogue::functions_volume());
    }
    // Topics visited by repeated steps from `from` until nothing is found.
    std::vector<std::size_t> walk(std::string_view find, SearchOptions options, catalogue::SearchPosition from) {
        std::vector<std::size_t> seen;
        while (auto hit = catalogue::search_step(lines, topics, text, cp(find), options, from)) {
            seen.push_back(hit->topic);
            from = catalogue::position_after(*hit, options);
            // This bounds the walk: more topics seen than exist means a step kept repeating, and
            // the result then fails the expectation instead of looping.
            if (seen.size() > topics.size()) break;
        }
        return seen;
    }
};

constexpr const char* kVolume =
    "вступление: hwnd и только здесь pre\n"
    " Функция Alpha\n тело hwnd\n"
    " Функция Beta\n ничего\n"
    " Функция HwndUser\n hwnd снова\n"
    " Функция Last\n последняя hwnd\n";

TEST(SearchStep, DownVisitsEachMatchingTopicOnce) {
    Volume v(kVolume);
    // Topic 1, Beta, has no hwnd, and a start of 4 is one past the last of the four topics.
    EXPECT_EQ(v.walk("hwnd", anyCase, 0), (std::vector<std::size_t>{0, 2, 3}));
    EXPECT_EQ(v.walk("hwnd", anyCase, 1), (std::vector<std::size_t>{2, 3}));
    EXPECT_TRUE(v.walk("hwnd", anyCase, 4).empty()) << "past the last topic nothing is found downward";
    EXPECT_EQ(v.walk("HwndUser", exactCase, 0), (std::vector<std::size_t>{2}));
}

TEST(SearchStep, UpVisitsEachMatchingTopicOnceAndShowsTheTopicWithTheHit) {
    Volume v(kVolume);
    // From one past the last topic the step starts at the volume's last line.
    EXPECT_EQ(v.walk("hwnd", SearchOptions{false, false, false}, 4), (std::vector<std::size_t>{3, 2, 0}));
    // From a topic whose header holds the text: that topic first, then above it.
    EXPECT_EQ(v.walk("hwnd", SearchOptions{false, false, false}, 2), (std::vector<std::size_t>{2, 0}));
    // Plain topic position 3: only its header line, then everything above.
    EXPECT_EQ(v.walk("hwnd", SearchOptions{false, false, false}, 3), (std::vector<std::size_t>{2, 0}));
}

TEST(SearchStep, ThePreambleIsNeverSearched) {
    Volume v(kVolume);
    EXPECT_TRUE(v.walk("pre", anyCase, 0).empty());
    EXPECT_TRUE(v.walk("pre", SearchOptions{false, false, false}, 4).empty());
    EXPECT_TRUE(v.walk("вступление", SearchOptions{false, false, false}, 0).empty());
}

TEST(SearchStep, NothingToSearch) {
    Volume empty("только вступление\n");
    EXPECT_TRUE(empty.walk("только", anyCase, 0).empty());
    Volume v(kVolume);
    EXPECT_TRUE(v.walk("", anyCase, 0).empty());
    // A needle longer than every line can never match, since matches stay within one line.
    EXPECT_TRUE(v.walk(std::string(10000, 'x'), anyCase, 0).empty());
    // Positions -1 and 5 lie outside 0 to 4, the range for four topics, and give no step at all.
    EXPECT_FALSE(catalogue::search_step(v.lines, v.topics, v.text, "hwnd", anyCase, -1));
    EXPECT_FALSE(catalogue::search_step(v.lines, v.topics, v.text, "hwnd", anyCase, 5));
}

// The upward scan reads backwards a block at a time: whatever the block's size, it finds the
// last occurrence within [from, to), also one that starts in a block and ends in the next.
struct BackwardCase {
    const char* name;
    const char* text;
    const char* find;
    SearchOptions options;
    std::size_t from;
    std::size_t to;  // npos: the text's end
    std::size_t last;
};

class BackwardScan : public testing::TestWithParam<BackwardCase> {};

TEST_P(BackwardScan, FindsTheLastOccurrenceWhateverTheBlock) {
    const BackwardCase& c = GetParam();
    catalogue::LineStore lines;
    lines.assign(cp(c.text));
    catalogue::SearchText text;
    const std::size_t to = c.to == std::string::npos ? lines.text().size() : c.to;
    const std::size_t needle = cp(c.find).size();
    // Blocks of 1 and 2 split the needle, while needle - 1, needle and needle + 1 probe the edges
    // where an occurrence just fits a block, and kBackwardBlock is tried as well.
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, needle - 1, needle, needle + 1,
                                    std::size_t{7}, catalogue::kBackwardBlock})
        EXPECT_EQ(catalogue::last_occurrence(lines, text, cp(c.find), c.options, c.from, to, block), c.last)
            << "block " << block;
}

constexpr std::size_t kNone = std::string::npos;

// In whole_word_looks_past_the_range, the hwnd at 5 ends exactly at to = 9, but byte 9 is x, so it
// is not a whole word and the answer is 0. In nothing_in_the_range, [1, 3) holds no ab: the one at
// 0 starts before from, and the one at 2 ends at 4, past to. Offsets count bytes of the whole
// text, so cyrillic finds 10 because each letter is one 1251 byte.
INSTANTIATE_TEST_SUITE_P(Blocks, BackwardScan, testing::Values(
    BackwardCase{"several_keep_the_last", "ab xab ab x", "ab", anyCase, 0, kNone, 7},
    BackwardCase{"at_the_very_start", "abxxxxxxxxx", "ab", anyCase, 0, kNone, 0},
    BackwardCase{"at_the_very_end", "xxxxxxxxxab", "ab", anyCase, 0, kNone, 9},
    BackwardCase{"overlapping", "xaaaa", "aa", anyCase, 0, kNone, 3},
    BackwardCase{"long_needle_straddles", "xx hwnd_long_name yy", "hwnd_long_name", anyCase, 0, kNone, 3},
    BackwardCase{"folded", "HWND xx hWnd yy", "hwnd", anyCase, 0, kNone, 8},
    BackwardCase{"exact_case_skips_the_last", "hwnd xx HWND yy", "hwnd", exactCase, 0, kNone, 0},
    BackwardCase{"whole_word_skips_later_parts", "x hwnd hwnds myhwnd", "hwnd", wholeWord, 0, kNone, 2},
    BackwardCase{"whole_word_looks_past_the_range", "hwnd hwndx", "hwnd", wholeWord, 0, 9, 0},
    BackwardCase{"must_end_by_to", "abab", "ab", anyCase, 0, 3, 0},
    BackwardCase{"must_start_at_from", "abab", "ab", anyCase, 1, kNone, 2},
    BackwardCase{"nothing_in_the_range", "abab", "ab", anyCase, 1, 3, kNone},
    BackwardCase{"never_across_lines", "xa\nbx", "a\nb", anyCase, 0, kNone, kNone},
    BackwardCase{"longer_than_the_text", "ab", "abc", anyCase, 0, kNone, kNone},
    BackwardCase{"cyrillic", "окно ОКНО окно", "ОКНО", anyCase, 0, kNone, 10}),
    [](const testing::TestParamInfo<BackwardCase>& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    const char* line;
    const char* text;
    SearchOptions options;
    std::vector<std::size_t> starts;
};

class MatchRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(MatchRanges, MarkWhatTheRuleMatches) {
    const RangeCase& c = GetParam();
    catalogue::LineStore lines;
    lines.assign(cp(std::string(" Функция X\n") + c.line + "\n"));
    catalogue::SearchText text;
    const auto ranges = catalogue::match_ranges(lines, text, 0, lines.size(), cp(c.text), c.options);
    std::vector<std::size_t> starts;
    for (const auto& r : ranges) {
        EXPECT_EQ(r.line, 1u);
        EXPECT_EQ(r.length, cp(c.text).size());
        EXPECT_LE(r.start + r.length, lines[1].size());
        starts.push_back(r.start);
    }
    EXPECT_EQ(starts, c.starts);
}

// Overlapping occurrences are each marked, at 0, 1 and 2 in aaaa. Under whole words, the aa at 0
// and the one at 8 inside brackets stay, and aaa drops.
INSTANTIATE_TEST_SUITE_P(Rules, MatchRanges, testing::Values(
    RangeCase{"overlapping", "aaaa", "aa", anyCase, {0, 1, 2}},
    RangeCase{"any_case", "hwnd Hwnd HWND", "hwnd", anyCase, {0, 5, 10}},
    RangeCase{"exact_case", "hwnd Hwnd HWND", "Hwnd", exactCase, {5}},
    RangeCase{"whole_words", "aa aaa (aa)", "aa", wholeWord, {0, 8}},
    RangeCase{"cyrillic", "Окно окно ОКНО", "окно", anyCase, {0, 5, 10}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST(MatchRanges, CountLinesFromTheTopicStart) {
    catalogue::LineStore lines;
    lines.assign(cp("пре\n Функция A\n\n x x\n"));
    catalogue::SearchText text;
    const auto ranges = catalogue::match_ranges(lines, text, 1, 4, "x", anyCase);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].line, 2u);
    EXPECT_EQ(ranges[0].start, 1u);
    EXPECT_EQ(ranges[1].start, 3u);
}

}  // namespace
