#pragma once
// The full-text search: case folding, one search step over a volume, and the match ranges
// that the shown topic colours.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lines.h"
#include "topics.h"

namespace catalogue {

// Latin a..z and Cyrillic а..я (0xE0..0xFF) to upper case; every other byte, "ё" included,
// stays as it is.
unsigned char myuppercase(unsigned char byte);
std::string myuppercase(std::string_view text);

// Letters (Latin and every Cyrillic letter of the code page, "ё" and "Ё" too), digits and "_".
bool is_word_byte(unsigned char byte);

struct SearchOptions {
    bool down = true;
    bool match_case = false;
    bool whole_word = false;
};

// Where the next step starts: the topic whose header line it starts from. After an upward
// hit the next upward step goes on above the topic shown, so that topic's own header line is
// not examined again. Setting a plain topic number clears that.
struct SearchPosition {
    std::int32_t topic = 0;
    bool above = false;

    SearchPosition() = default;
    SearchPosition(std::int32_t t, bool past = false) : topic(t), above(past) {}  // NOLINT: a topic number is a position
    operator std::int32_t() const { return topic; }                              // NOLINT
};

// The volume's text folded once per load, so that a step folds nothing.
class SearchText {
public:
    void reset() { folded_.clear(); built_ = false; }
    // Folds on first use after a reset.
    std::string_view folded(const LineStore& lines);

private:
    std::string folded_;
    bool built_ = false;
};

struct Hit {
    std::size_t topic;
    std::size_t line;
};

// One step from `position`. Downward: from the header line of that topic to the volume's end.
// Upward: from that header line (or the line above it, or the volume's last line when the
// position is one past the last topic) up to the first header; the preamble is never searched.
std::optional<Hit> search_step(const LineStore& lines, const TopicTable& topics, SearchText& text,
                               std::string_view findtext, const SearchOptions& options, SearchPosition position);

// The last occurrence under the step's rule that lies wholly within bytes [from, to) of the
// volume's text, or npos: the scan of an upward step. It reads backwards `block` bytes at a
// time, each block forwards keeping its last occurrence, so that it streams through memory as
// a downward scan does instead of stepping back topic by topic.
constexpr std::size_t kBackwardBlock = 64 * 1024;
std::size_t last_occurrence(const LineStore& lines, SearchText& text, std::string_view findtext,
                            const SearchOptions& options, std::size_t from, std::size_t to,
                            std::size_t block = kBackwardBlock);

// The position after a hit.
SearchPosition position_after(const Hit& hit, const SearchOptions& options);

// Every occurrence in lines [first, end) that the step's rule matches, overlapping ones too;
// `line` is counted from `first`.
struct MatchRange {
    std::size_t line;
    std::size_t start;
    std::size_t length;
};
std::vector<MatchRange> match_ranges(const LineStore& lines, SearchText& text, std::size_t first, std::size_t end,
                                     std::string_view findtext, const SearchOptions& options);

// Every occurrence in bytes [from, to) of lines.text() that the step's rule matches, overlapping
// ones too, in order: `visit` gets each one's offset; its length is findtext's.
void for_each_match(const LineStore& lines, SearchText& text, std::size_t from, std::size_t to,
                    std::string_view findtext, const SearchOptions& options,
                    const std::function<void(std::size_t)>& visit);

// The same rule on one line, for tests and the fuzzer.
bool line_matches(std::string_view line, std::string_view findtext, const SearchOptions& options);

}  // namespace catalogue
