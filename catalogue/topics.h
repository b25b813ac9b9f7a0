#pragma once
// Topics of a volume: header lines, names, group keys, line ranges.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "column.h"
#include "lines.h"
#include "volume_kind.h"

namespace catalogue {

struct Group {
    std::string_view key;  // view into the line store
    std::size_t first;     // first topic number
    std::size_t count;
};

struct TopicTable {
    Column<std::int32_t> topicstart;  // header line of each topic, strictly increasing
    NameColumn names;                 // views into the line store
    std::vector<Group> groups;        // runs of consecutive topics with equal keys
    std::size_t size() const { return topicstart.size(); }
    void clear() {
        topicstart.clear();
        names.clear();
        groups.clear();
    }
};

// The views in the table stay valid until the line store is assigned again or cleared.
TopicTable find_topics(const LineStore& lines, const VolumeKind& kind);
// The same into a table whose storage is kept from the previous volume (a window reloads often).
void find_topics(const LineStore& lines, const VolumeKind& kind, TopicTable& into);

// The name cut from a header line whose marker starts at byte `marker_at`.
std::string_view topic_name(std::string_view header, std::size_t marker_at, const VolumeKind& kind);
std::string_view group_key(std::string_view name, const VolumeKind& kind);

// Lines [first, end) of topic t: up to the next header, or to the last line for the last topic.
struct LineRange {
    std::size_t first;
    std::size_t end;
};
LineRange topic_lines(const TopicTable& topics, const LineStore& lines, std::size_t t);

// The topic whose lines hold line i, or nothing for a line before the first header.
std::optional<std::size_t> topic_of_line(const TopicTable& topics, std::size_t line);

}  // namespace catalogue
