#pragma once
// Whether the catalogue that a prebuilt image gives is the one that a load builds from the
// bytes: the same lines over the same bytes, the same topic table and the same answers by name.
#include <cstddef>
#include <string>
#include <string_view>

#include "lines.h"
#include "prebuilt.h"
#include "see_also.h"
#include "topics.h"

namespace catalogue_match {

// Empty when the two agree; otherwise the first difference.
inline std::string difference(std::string_view bytes, std::string_view image, const catalogue::VolumeKind& kind) {
    const std::optional<catalogue::PrebuiltCatalogue> prebuilt = catalogue::PrebuiltCatalogue::open(image, bytes, kind);
    if (!prebuilt) return "the image does not open";
    catalogue::LineStore lines, built;
    catalogue::TopicTable topics, table;
    prebuilt->load(lines, topics);
    built.assign_view(bytes);
    catalogue::find_topics(built, kind, table);

    const auto at = [](const char* what, std::size_t i) { return std::string(what) + " " + std::to_string(i); };
    if (lines.text().size() != built.text().size() || (!built.text().empty() && lines.text().data() != built.text().data()))
        return "the text the lines are cut from";
    if (lines.size() != built.size()) return "the line count";
    for (std::size_t i = 0; i < built.size(); ++i)
        if (lines.begin(i) != built.begin(i) || lines.end(i) != built.end(i)) return at("line", i);
    if (topics.size() != table.size() || topics.names.size() != table.names.size()) return "the topic count";
    for (std::size_t t = 0; t < table.size(); ++t) {
        if (topics.topicstart[t] != table.topicstart[t]) return at("the header line of topic", t);
        // The same bytes, not only the same text: a name is a view of the volume.
        if (topics.names[t].data() != table.names[t].data() || topics.names[t].size() != table.names[t].size())
            return at("the name of topic", t);
    }
    if (topics.groups.size() != table.groups.size()) return "the group count";
    for (std::size_t g = 0; g < table.groups.size(); ++g) {
        const catalogue::Group &a = topics.groups[g], &b = table.groups[g];
        if (a.first != b.first || a.count != b.count || a.key.data() != b.key.data() || a.key.size() != b.key.size())
            return at("group", g);
    }

    catalogue::TopicNames byName, byTable;
    byName.index(*prebuilt);
    byTable.index(table);
    const auto differs = [&](std::string_view name) { return byName.find(name) != byTable.find(name); };
    for (std::size_t t = 0; t < table.size(); ++t) {
        const std::string name(catalogue::trim_blanks(table.names[t]));
        if (differs(name)) return at("the topic by name of topic", t);
        // Names that are no topic's, next to one that is.
        if (differs(name + "x") || (!name.empty() && differs(name.substr(0, name.size() - 1))))
            return at("a name next to that of topic", t);
    }
    if (differs("") || differs(" ")) return "an empty name";
    return {};
}

}  // namespace catalogue_match
