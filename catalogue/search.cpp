#include "search.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "cp1251.h"

namespace catalogue {
namespace {

constexpr std::array<unsigned char, 256> kUpper = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = static_cast<unsigned char>((b >= 0x61 && b <= 0x7A) || b >= 0xE0 ? b - 0x20 : b);
    return table;
}();

const std::array<bool, 256>& wordTable() {
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char32_t cp = cp1251_to_unicode(static_cast<unsigned char>(b));
            const bool latin = (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z');
            const bool digit = cp >= U'0' && cp <= U'9';
            // Cyrillic letters of the code page sit in U+0400..U+045F and U+0490..U+0491.
            const bool cyrillic = (cp >= 0x0400 && cp <= 0x045F) || cp == 0x0490 || cp == 0x0491;
            t[b] = latin || digit || cyrillic || cp == U'_';
        }
        return t;
    }();
    return table;
}

bool searchable(std::string_view findtext) {
    // A line never holds a break, so such a text occurs nowhere; neither does an empty one.
    return !findtext.empty() && findtext.find_first_of("\r\n") == std::string_view::npos;
}

// The text to look in and the needle, folded alike unless case matters.
struct Pattern {
    std::string_view haystack;
    std::string needle;
    std::string_view raw;  // unfolded text, for the whole-word test
    bool whole_word;

    // Whether the occurrence at `at` counts under the step's rule.
    bool counts(std::size_t at) const {
        if (!whole_word) return true;
        const auto& word = wordTable();
        const bool open = at == 0 || !word[static_cast<unsigned char>(raw[at - 1])];
        const std::size_t after = at + needle.size();
        const bool close = after >= raw.size() || !word[static_cast<unsigned char>(raw[after])];
        return open && close;
    }

    // The first counting occurrence in [from, to), or npos.
    std::size_t next(std::size_t from, std::size_t to) const {
        while (from + needle.size() <= to) {
            const void* hit = memmem(haystack.data() + from, to - from, needle.data(), needle.size());
            if (!hit) break;
            const std::size_t at = static_cast<const char*>(hit) - haystack.data();
            if (counts(at)) return at;
            from = at + 1;
        }
        return std::string_view::npos;
    }

    // The last counting occurrence in [from, to), or npos: a forward walk that keeps its last find.
    std::size_t last(std::size_t from, std::size_t to) const {
        std::size_t found = std::string_view::npos;
        for (std::size_t at = next(from, to); at != std::string_view::npos; at = next(at + 1, to)) found = at;
        return found;
    }

    // The same, reading backwards a block at a time and each block forwards. An occurrence
    // belongs to the block it starts in and may run into the block after it, which is why a
    // block's scan reaches needle - 1 bytes past its end.
    std::size_t lastBackwards(std::size_t from, std::size_t to, std::size_t block) const {
        if (needle.empty() || to < from + needle.size()) return std::string_view::npos;
        block = std::max<std::size_t>(block, 1);
        std::size_t starts_end = to - needle.size() + 1;  // occurrences start before this
        while (starts_end > from) {
            const std::size_t starts_from = starts_end - from > block ? starts_end - block : from;
            const std::size_t at = last(starts_from, starts_end + needle.size() - 1);
            if (at != std::string_view::npos) return at;
            starts_end = starts_from;
        }
        return std::string_view::npos;
    }
};

Pattern pattern(const LineStore& lines, SearchText& text, std::string_view findtext, const SearchOptions& options) {
    if (options.match_case) return Pattern{lines.text(), std::string(findtext), lines.text(), options.whole_word};
    return Pattern{text.folded(lines), myuppercase(findtext), lines.text(), options.whole_word};
}

}  // namespace

unsigned char myuppercase(unsigned char byte) { return kUpper[byte]; }

std::string myuppercase(std::string_view text) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(kUpper[static_cast<unsigned char>(text[i])]);
    return out;
}

bool is_word_byte(unsigned char byte) { return wordTable()[byte]; }

std::string_view SearchText::folded(const LineStore& lines) {
    if (!built_) {
        folded_ = myuppercase(lines.text());
        built_ = true;
    }
    return folded_;
}

std::optional<Hit> search_step(const LineStore& lines, const TopicTable& topics, SearchText& text,
                               std::string_view findtext, const SearchOptions& options, SearchPosition position) {
    const std::size_t n = topics.size();
    if (n == 0 || !searchable(findtext) || position.topic < 0 || static_cast<std::size_t>(position.topic) > n)
        return std::nullopt;
    const std::size_t t = static_cast<std::size_t>(position.topic);
    const Pattern p = pattern(lines, text, findtext, options);
    const std::size_t first_header = static_cast<std::size_t>(topics.topicstart[0]);

    if (options.down) {
        if (t == n) return std::nullopt;  // past the last topic
        const std::size_t at = p.next(lines.begin(static_cast<std::size_t>(topics.topicstart[t])), lines.text().size());
        if (at == std::string_view::npos) return std::nullopt;
        const std::size_t line = lines.line_at(at);
        return Hit{*topic_of_line(topics, line), line};
    }

    // Upward: the last hit between the first header and the end of line `start`.
    std::size_t start;
    if (t == n) start = lines.size() - 1;
    else if (!position.above) start = static_cast<std::size_t>(topics.topicstart[t]);
    else if (t == 0) return std::nullopt;  // nothing above the first topic but the preamble
    else start = static_cast<std::size_t>(topics.topicstart[t]) - 1;
    const std::size_t at = p.lastBackwards(lines.begin(first_header), lines.end(start), kBackwardBlock);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t line = lines.line_at(at);
    return Hit{*topic_of_line(topics, line), line};
}

std::size_t last_occurrence(const LineStore& lines, SearchText& text, std::string_view findtext,
                            const SearchOptions& options, std::size_t from, std::size_t to, std::size_t block) {
    if (!searchable(findtext) || to > lines.text().size()) return std::string_view::npos;
    return pattern(lines, text, findtext, options).lastBackwards(from, to, block);
}

SearchPosition position_after(const Hit& hit, const SearchOptions& options) {
    const auto topic = static_cast<std::int32_t>(hit.topic);
    return options.down ? SearchPosition(topic + 1) : SearchPosition(topic, true);
}

std::vector<MatchRange> match_ranges(const LineStore& lines, SearchText& text, std::size_t first, std::size_t end,
                                     std::string_view findtext, const SearchOptions& options) {
    std::vector<MatchRange> ranges;
    if (first >= end || end > lines.size() || !searchable(findtext)) return ranges;
    const Pattern p = pattern(lines, text, findtext, options);
    const std::size_t to = lines.end(end - 1);
    std::size_t line = first;
    for (std::size_t at = p.next(lines.begin(first), to); at != std::string_view::npos; at = p.next(at + 1, to)) {
        while (lines.end(line) < at) ++line;
        ranges.push_back({line - first, at - lines.begin(line), p.needle.size()});
    }
    return ranges;
}

void for_each_match(const LineStore& lines, SearchText& text, std::size_t from, std::size_t to,
                    std::string_view findtext, const SearchOptions& options,
                    const std::function<void(std::size_t)>& visit) {
    if (from >= to || to > lines.text().size() || !searchable(findtext)) return;
    const Pattern p = pattern(lines, text, findtext, options);
    for (std::size_t at = p.next(from, to); at != std::string_view::npos; at = p.next(at + 1, to)) visit(at);
}

bool line_matches(std::string_view line, std::string_view findtext, const SearchOptions& options) {
    if (!searchable(findtext)) return false;
    const std::string folded = options.match_case ? std::string(line) : myuppercase(line);
    const Pattern p{folded, options.match_case ? std::string(findtext) : myuppercase(findtext), line, options.whole_word};
    return p.next(0, folded.size()) != std::string_view::npos;
}

}  // namespace catalogue
