#include "topics.h"

#include <algorithm>
#include <cstring>

namespace catalogue {

std::string_view topic_name(std::string_view header, std::size_t marker_at, const VolumeKind& kind) {
    const std::size_t from = marker_at + kind.name_offset;
    return from < header.size() ? header.substr(from) : std::string_view();
}

std::string_view group_key(std::string_view name, const VolumeKind& kind) {
    return kind.key_from < name.size() ? name.substr(kind.key_from, kind.key_length) : std::string_view();
}

namespace {

// The next marker at or after `from`. A marker starts with a capital Cyrillic letter, which is
// rare in running text, so looking for that byte with memchr and comparing the rest beats a
// general substring search several times over.
std::size_t find_marker(std::string_view text, std::string_view marker, std::size_t from) {
    const char first = marker.front();
    while (from + marker.size() <= text.size()) {
        const void* hit = std::memchr(text.data() + from, first, text.size() - marker.size() + 1 - from);
        if (!hit) break;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        if (std::memcmp(text.data() + at + 1, marker.data() + 1, marker.size() - 1) == 0) return at;
        from = at + 1;
    }
    return std::string_view::npos;
}

}  // namespace

TopicTable find_topics(const LineStore& lines, const VolumeKind& kind) {
    TopicTable table;
    find_topics(lines, kind, table);
    return table;
}

void find_topics(const LineStore& lines, const VolumeKind& kind, TopicTable& table) {
    table.clear();
    const std::string_view text = lines.text();
    const std::string_view marker = kind.marker;
    if (marker.empty()) return;

    // One pass over the whole text; a marker never spans lines (it holds no breaks).
    std::size_t line = 0;
    for (std::size_t at = find_marker(text, marker, 0); at != std::string_view::npos;) {
        line = lines.line_at(at, line);
        const std::string_view name = topic_name(lines[line], at - lines.begin(line), kind);
        table.topicstart.push_back(static_cast<std::int32_t>(line));
        table.names.push_back(name);
        const std::string_view key = group_key(name, kind);
        if (table.groups.empty() || table.groups.back().key != key)
            table.groups.push_back(Group{key, table.names.size() - 1, 0});
        ++table.groups.back().count;
        at = find_marker(text, marker, lines.end(line) + 1);  // only the first marker of a line counts
    }
}

LineRange topic_lines(const TopicTable& topics, const LineStore& lines, std::size_t t) {
    const std::size_t first = static_cast<std::size_t>(topics.topicstart[t]);
    const std::size_t end = t + 1 < topics.size() ? static_cast<std::size_t>(topics.topicstart[t + 1]) : lines.size();
    return {first, end};
}

std::optional<std::size_t> topic_of_line(const TopicTable& topics, std::size_t line) {
    const auto it = std::upper_bound(topics.topicstart.begin(), topics.topicstart.end(),
                                     static_cast<std::int32_t>(line));
    if (it == topics.topicstart.begin()) return std::nullopt;
    return static_cast<std::size_t>(it - topics.topicstart.begin()) - 1;
}

}  // namespace catalogue
