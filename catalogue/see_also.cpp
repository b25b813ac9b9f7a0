#include "see_also.h"

#include <string>

#include "cp1251.h"

namespace catalogue {
namespace {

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
            inside = content == heading();
            continue;
        }
        if (content.empty()) {
            inside = false;  // a topic may have a second section further down
            continue;
        }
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

void TopicNames::index(const TopicTable& topics) {
    topics_.clear();
    topics_.reserve(topics.size());
    for (std::size_t t = 0; t < topics.size(); ++t) topics_.emplace(trim_blanks(topics.names[t]), t);
    indexed_ = true;
}

void TopicNames::index(std::string_view bytes, const VolumeKind& kind) {
    LineStore lines;
    lines.assign_view(bytes);
    index(find_topics(lines, kind));
}

std::optional<std::size_t> TopicNames::find(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const auto it = topics_.find(name);
    if (it == topics_.end()) return std::nullopt;
    return it->second;
}

}  // namespace catalogue
