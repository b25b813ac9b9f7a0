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

TopicTable find_topics(const LineStore& lines, const VolumeKind& kind) {
    TopicTable table;
    const std::string_view text = lines.text();
    const std::string_view marker = kind.marker;
    if (marker.empty()) return table;

    // One memmem pass over the whole text; a marker never spans lines (it holds no breaks).
    std::size_t from = 0;
    while (from + marker.size() <= text.size()) {
        const void* hit = memmem(text.data() + from, text.size() - from, marker.data(), marker.size());
        if (!hit) break;
        const std::size_t at = static_cast<const char*>(hit) - text.data();
        const std::size_t line = lines.line_at(at);
        const std::string_view name = topic_name(lines[line], at - lines.begin(line), kind);
        table.topicstart.push_back(static_cast<std::int32_t>(line));
        table.names.push_back(name);
        const std::string_view key = group_key(name, kind);
        if (table.groups.empty() || table.groups.back().key != key)
            table.groups.push_back(Group{key, table.names.size() - 1, 0});
        ++table.groups.back().count;
        from = lines.end(line) + 1;  // only the first marker of a line counts
    }
    return table;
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
