/*
 * Pulls the names listed under a see-also heading from a range of topic lines, and builds a sorted
 * index from topic names to topic numbers. TopicNames either owns the index that index_names packs
 * or views the one in a prebuilt image, and find binary-searches it.
 */
#include "see_also.h"

#include <algorithm>
#include <string>

#include "cp1251.h"
#include "prebuilt.h"

namespace catalogue {
namespace {

// Converted once from UTF-8 to code page 1251 bytes, so a trimmed line can be compared with it
// byte for byte.
const std::string& heading() {
    static const std::string bytes = [] {
        std::string out;
        utf8_to_cp1251("См. также:", out);
        return out;
    }();
    return bytes;
}

}  // namespace

std::string_view trim_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // A text of blanks only gives an empty view, so callers drop it.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<SeeAlsoName> see_also_names(const LineStore& lines, std::size_t first, std::size_t end) {
    std::vector<SeeAlsoName> names;
    if (end > lines.size()) end = lines.size();
    bool inside = false;
    for (std::size_t i = first; i < end; ++i) {
        const std::string_view line = lines[i];
        const std::string_view content = trim_blanks(line);
        if (!inside) {
            // Only a line equal to the heading after trimming opens a section; the heading line
            // itself yields no names.
            inside = content == heading();
            continue;
        }
        if (content.empty()) {
            inside = false;  // a topic may have a second section further down
            continue;
        }
        // Splits at ", "; e.g. "A, B" gives A at column 0 and B at 3, and from then passes the
        // line's end.
        for (std::size_t from = 0; from <= line.size();) {
            std::size_t stop = line.find(", ", from);
            if (stop == std::string_view::npos) stop = line.size();
            const std::string_view piece = line.substr(from, stop - from);
            const std::string_view name = trim_blanks(piece);
            if (!name.empty())
                names.push_back({i - first, static_cast<std::size_t>(name.data() - line.data()), name});
            from = stop + 2;
        }
    }
    return names;
}

NameIndex index_names(const TopicTable& topics) {
    std::vector<std::pair<std::string_view, std::uint32_t>> named;
    named.reserve(topics.size());
    for (std::size_t t = 0; t < topics.size(); ++t)
        if (const std::string_view name = trim_blanks(topics.names[t]); !name.empty())
            named.emplace_back(name, static_cast<std::uint32_t>(t));
    // A stable sort keeps equal names in topic order, so the skip below keeps the lowest topic
    // number of each name.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    NameIndex index;
    for (std::size_t k = 0; k < named.size(); ++k) {
        if (k > 0 && named[k].first == named[k - 1].first) continue;  // a later topic of the same name
        // Each entry records where its name starts in the packed text and its length.
        index.topics.push_back({{static_cast<std::uint32_t>(index.text.size()), static_cast<std::uint32_t>(named[k].first.size())},
                                named[k].second});
        index.text += named[k].first;
    }
    return index;
}

void TopicNames::index(const TopicTable& topics) {
    NameIndex index = index_names(topics);
    owned_ = std::move(index.text);
    viewing_ = false;
    topics_.assign(std::move(index.topics));
    indexed_ = true;
}

void TopicNames::index(std::string_view bytes, const VolumeKind& kind) {
    LineStore lines;
    lines.assign_view(bytes);
    index(find_topics(lines, kind));
}

void TopicNames::index(const PrebuiltCatalogue& prebuilt) {
    owned_.clear();
    viewed_ = prebuilt.names_text();
    viewing_ = true;
    topics_.view(prebuilt.named_topics());
    indexed_ = true;
}

std::optional<std::size_t> TopicNames::find(std::string_view name) const {
    const std::string_view text = this->text();
    const auto spelled = [text](const NamedTopic& entry) { return text.substr(entry.name.begin, entry.name.size); };
    // The entries are sorted by name, so partition_point finds the first not below `name` in
    // logarithmic steps.
    const auto it = std::partition_point(topics_.begin(), topics_.end(),
                                         [&](const NamedTopic& entry) { return spelled(entry) < name; });
    if (it == topics_.end() || spelled(*it) != name) return std::nullopt;
    return it->topic;
}

}  // namespace catalogue
