#pragma once
// "Найти все": every topic of a volume that holds a match under a search step's rule, with the
// number of matches in it and where the first one is.
#include <cstddef>
#include <string_view>
#include <vector>

#include "lines.h"
#include "search.h"
#include "topics.h"

namespace catalogue {

struct FoundTopic {
    std::size_t topic;
    std::size_t matches;  // as many as showing the topic colours
    std::size_t line;     // the first matching line, a line number of the volume
    std::size_t start;    // the first match in that line: bytes into it, and its length
    std::size_t length;
};

struct FoundTopics {
    std::vector<FoundTopic> topics;  // in volume order
    std::size_t matches = 0;         // over all of them
};

// The topics that repeated downward steps from topic 0 would show, in the same order; the
// direction in `options` plays no part. The preamble belongs to no topic and is not searched.
FoundTopics find_all(const LineStore& lines, const TopicTable& topics, SearchText& text, std::string_view findtext,
                     const SearchOptions& options);

}  // namespace catalogue
