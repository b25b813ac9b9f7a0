/*
 * Tests the see-also scanner and the topic name index on CP1251 text built from UTF-8 literals.
 * namesIn loads a text into a LineStore, asks see_also_names about a range of lines and copies
 * each result into a comparable Name. The TopicNames test indexes a messages volume and checks
 * lookups. It then indexes a table from find_topics, to show that the second index replaces the
 * first.
 */
#include "see_also.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1251.h"

namespace {

// The catalogue code works on CP1251 bytes, so every input text, and every expected name outside
// ASCII, passes through here first.
std::string cp(std::string_view utf8) {
    std::string out;
    catalogue::utf8_to_cp1251(utf8, out);
    return out;
}

// Holds an owned copy of a SeeAlsoName, with a defaulted == so whole vectors can be compared by
// EXPECT_EQ.
struct Name {
    std::size_t line, start;
    std::string name;
    bool operator==(const Name&) const = default;
};

// first and end bound the lines that are scanned; the default end of 1000 lies past every text
// here, so the whole text is read.
std::vector<Name> namesIn(std::string_view utf8, std::size_t first = 0, std::size_t end = 1000) {
    catalogue::LineStore lines;
    lines.assign(cp(utf8));
    std::vector<Name> names;
    // Each name is copied into a std::string so the result outlives lines, which is destroyed when
    // this call returns.
    for (const catalogue::SeeAlsoName& n : catalogue::see_also_names(lines, first, end))
        names.push_back({n.line, n.start, std::string(n.name)});
    return names;
}

TEST(SeeAlso, NamesOfTheSectionUpToTheNextEmptyLine) {
    EXPECT_EQ(namesIn(" Функция A\n"
                      " См. также: B\n"  // names never share the heading's line
                      "     См. также:\n"
                      " _lread, GetWindow,  WinHelp\n"
                      " wm_Char\n"
                      "\n"
                      " функция находится в файле kernel32.dll\n"),
              (std::vector<Name>{{3, 1, cp("_lread")}, {3, 9, cp("GetWindow")}, {3, 21, cp("WinHelp")},
                                 {4, 1, cp("wm_Char")}}));
    // Lines are counted from the first asked about; the section may end the text; blanks and
    // tabs around the heading and empty pieces are no matter.
    EXPECT_EQ(namesIn("x\n\t См. также: \t\n A, , B,\n", 1),
              (std::vector<Name>{{1, 1, "A"}, {1, 6, "B,"}}));
    EXPECT_EQ(namesIn(" Функция A\n     См. также:\n B\n", 0, 2), std::vector<Name>{}) << "the range's end stops it";
    EXPECT_EQ(namesIn(" Функция A\n Описание: см. также B, C\n"), std::vector<Name>{}) << "no heading line";
}

TEST(TopicNames, ByNameWithoutTheBlanksOfTheCatalogue) {
    const std::string messages = cp("Сообщение: bm_Click\n x\nСообщение: wm_Char\nСообщение: wm_Char\n");
    catalogue::TopicNames names;
    EXPECT_FALSE(names.indexed());
    // The headers here read "Сообщение: bm_Click", so the stored names carry a leading blank, yet
    // find matches without it.
    names.index(messages, catalogue::messages_volume());
    EXPECT_TRUE(names.indexed());
    EXPECT_EQ(names.find("bm_Click"), 0u);
    EXPECT_EQ(names.find("wm_Char"), 1u) << "the first of two equal names";
    EXPECT_EQ(names.find(" bm_Click"), std::nullopt);
    EXPECT_EQ(names.find("bm_click"), std::nullopt) << "spelled as the header spells it";
    EXPECT_EQ(names.find(""), std::nullopt);

    catalogue::LineStore lines;
    lines.assign(cp(" Функция GetWindow\n Функция \n"));
    // This overload indexes a topic table made by find_topics rather than raw volume text.
    names.index(catalogue::find_topics(lines, catalogue::functions_volume()));
    EXPECT_EQ(names.find("GetWindow"), 0u);
    EXPECT_EQ(names.find("bm_Click"), std::nullopt) << "a new index replaces the old";
    EXPECT_EQ(names.find(""), std::nullopt) << "a topic without a name is named by nothing";
}

}  // namespace
