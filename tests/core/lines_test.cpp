/*
 * Checks how LineStore cuts text into lines. The cases cover every break kind, the absence of an
 * empty line after a final break, and a NUL that ends the text. They also check that line_at maps
 * both a line's first byte and its break back to that line.
 */
#include "lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    std::string text;
    std::vector<std::string> lines;
};

class LineSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitting, GivesTheLines) {
    catalogue::LineStore store;
    store.assign(GetParam().text);
    std::vector<std::string> got;
    for (std::size_t i = 0; i < store.size(); ++i) got.emplace_back(store[i]);
    EXPECT_EQ(got, GetParam().lines);
    for (std::size_t i = 0; i < store.size(); ++i) {
        EXPECT_EQ(store.line_at(store.begin(i)), i);
        EXPECT_EQ(store.line_at(store.end(i)), i) << "the break belongs to its line";
    }
}

using namespace std::string_literals;
// A lone \r and \r\n each end one line, but \n followed by \r is two breaks, so "a\n\rb" holds an
// empty line. Nothing from a NUL on becomes a line.
INSTANTIATE_TEST_SUITE_P(Breaks, LineSplitting, testing::Values(
    SplitCase{"", {}},
    SplitCase{"a", {"a"}},
    SplitCase{"a\nb", {"a", "b"}},
    SplitCase{"a\nb\n", {"a", "b"}},
    SplitCase{"a\r\nb\r\n", {"a", "b"}},
    SplitCase{"a\rb\r", {"a", "b"}},
    SplitCase{"a\r\r\nb", {"a", "", "b"}},
    SplitCase{"a\n\rb", {"a", "", "b"}},
    SplitCase{"\n", {""}},
    SplitCase{"\n\n", {"", ""}},
    SplitCase{"a\n\n\n", {"a", "", ""}},
    SplitCase{"\tx \n", {"\tx "}},
    SplitCase{"ab\0cd\nef"s, {"ab"}},
    SplitCase{"ab\n\0"s, {"ab"}},
    SplitCase{"\0ab"s, {}}));

TEST(LineStore, HoldsAMegabyteLine) {
    catalogue::LineStore store;
    store.assign(std::string(1 << 20, 'x') + "\nend");
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0].size(), 1u << 20);
    EXPECT_EQ(store[1], "end");
}

}  // namespace
