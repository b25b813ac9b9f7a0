#include "find_all.h"

#include <limits>

namespace catalogue {

FoundTopics find_all(const LineStore& lines, const TopicTable& topics, SearchText& text, std::string_view findtext,
                     const SearchOptions& options) {
    FoundTopics found;
    const std::size_t n = topics.size();
    if (n == 0) return found;
    const auto header = [&](std::size_t t) { return static_cast<std::size_t>(topics.topicstart[t]); };
    // Bytes at or after `next_begin` belong to a later topic than `t`.
    const auto begin_of = [&](std::size_t t) {
        return t < n ? lines.begin(header(t)) : std::numeric_limits<std::size_t>::max();
    };
    std::size_t t = 0;
    std::size_t next_begin = begin_of(1);
    bool open = false;  // whether found.topics.back() is topic t

    // One scan of the whole volume, as a step that finds nothing makes; each match only moves
    // the topic on and counts.
    for_each_match(lines, text, lines.begin(header(0)), lines.text().size(), findtext, options, [&](std::size_t at) {
        if (at >= next_begin) {
            do next_begin = begin_of(++t + 1);
            while (at >= next_begin);
            open = false;
        }
        if (!open) {
            const std::size_t line = lines.line_at(at, header(t));
            found.topics.push_back({t, 0, line, at - lines.begin(line), findtext.size()});
            open = true;
        }
        ++found.topics.back().matches;
        ++found.matches;
    });
    return found;
}

}  // namespace catalogue
