#include "prebuilt.h"

#include <cstring>


namespace catalogue {
namespace {

// The image: this header, then the lines, the header line of each topic, the names, the groups,
// the topics by name and the text of those names, each an array of the counts below. Numbers are in the byte order of
// the machine that builds, which is the machine the program is built for.
struct Header {
    char magic[8];
    std::uint64_t bytes;  // the size of the volume's bytes, as the store holds them
    std::uint32_t version;
    std::uint32_t resource;  // the kind of volume the catalogue reads them as
    std::uint32_t text;      // the bytes up to a NUL, which the lines are cut from
    std::uint32_t lines;
    std::uint32_t topics;
    std::uint32_t groups;
    std::uint32_t named;       // distinct names
    std::uint32_t name_bytes;  // the text of the distinct names
};
constexpr char kMagic[8] = {'V', 'E', 'L', 'T', 'C', 'A', 'T', '\0'};
constexpr std::uint32_t kVersion = 1;

std::uint32_t offset(std::string_view part, std::string_view text) {
    return part.empty() ? 0 : static_cast<std::uint32_t>(part.data() - text.data());
}

template <typename T>
void append(std::string& out, const T* items, std::size_t count) {
    out.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

// The next `count` items of type T at `at`, which moves past them.
template <typename T>
std::span<const T> take(const char*& at, std::size_t count) {
    const auto* first = reinterpret_cast<const T*>(at);
    at += count * sizeof(T);
    return {first, count};
}

}  // namespace

std::string PrebuiltCatalogue::build(std::string_view bytes, const VolumeKind& kind) {
    LineStore lines;
    lines.assign_view(bytes);
    const TopicTable topics = find_topics(lines, kind);
    const std::string_view text = lines.text();
    const NameIndex by_name = index_names(topics);

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.bytes = bytes.size();
    header.version = kVersion;
    header.resource = static_cast<std::uint32_t>(kind.resource);
    header.text = static_cast<std::uint32_t>(text.size());
    header.lines = static_cast<std::uint32_t>(lines.size());
    header.topics = static_cast<std::uint32_t>(topics.size());
    header.groups = static_cast<std::uint32_t>(topics.groups.size());
    header.named = static_cast<std::uint32_t>(by_name.topics.size());
    header.name_bytes = static_cast<std::uint32_t>(by_name.text.size());

    std::vector<TextSlice> names;
    names.reserve(topics.size());
    for (const std::string_view name : topics.names)
        names.push_back({offset(name, text), static_cast<std::uint32_t>(name.size())});
    std::vector<GroupRun> groups;
    groups.reserve(topics.groups.size());
    for (const Group& group : topics.groups)
        groups.push_back({static_cast<std::uint32_t>(group.first), static_cast<std::uint32_t>(group.count),
                          {offset(group.key, text), static_cast<std::uint32_t>(group.key.size())}});

    std::string out;
    append(out, &header, 1);
    append(out, lines.spans().data(), lines.size());
    append(out, topics.topicstart.data(), topics.size());
    append(out, names.data(), names.size());
    append(out, groups.data(), groups.size());
    append(out, by_name.topics.data(), by_name.topics.size());
    out += by_name.text;
    return out;
}

std::optional<PrebuiltCatalogue> PrebuiltCatalogue::open(std::string_view image, std::string_view bytes,
                                                         const VolumeKind& kind) {
    Header header;
    if (image.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, image.data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion ||
        header.resource != static_cast<std::uint32_t>(kind.resource) || header.bytes != bytes.size() ||
        header.text > bytes.size())
        return std::nullopt;
    const std::uint64_t size = sizeof header + std::uint64_t{header.lines} * sizeof(LineStore::Span) +
                               std::uint64_t{header.topics} * (sizeof(std::int32_t) + sizeof(TextSlice)) +
                               std::uint64_t{header.groups} * sizeof(GroupRun) +
                               std::uint64_t{header.named} * sizeof(NamedTopic) + header.name_bytes;
    // The tables are read in place, so they must lie where their types may be read.
    if (size != image.size() || reinterpret_cast<std::uintptr_t>(image.data()) % alignof(std::uint32_t) != 0)
        return std::nullopt;

    PrebuiltCatalogue prebuilt;
    prebuilt.text_ = bytes.substr(0, header.text);
    const char* at = image.data() + sizeof header;
    prebuilt.lines_ = take<LineStore::Span>(at, header.lines);
    prebuilt.topicstart_ = take<std::int32_t>(at, header.topics);
    prebuilt.names_ = take<TextSlice>(at, header.topics);
    prebuilt.groups_ = take<GroupRun>(at, header.groups);
    prebuilt.named_ = take<NamedTopic>(at, header.named);
    prebuilt.names_text_ = std::string_view(at, header.name_bytes);
    return prebuilt;
}

void PrebuiltCatalogue::load(LineStore& lines, TopicTable& topics) const {
    lines.assign_split(text_, lines_);
    topics.clear();
    topics.topicstart.view(topicstart_);
    topics.names.view(text_, names_);
    topics.groups.reserve(groups_.size());
    for (const GroupRun& run : groups_) {
        const std::string_view key = run.key.size ? text_.substr(run.key.begin, run.key.size) : std::string_view();
        topics.groups.push_back({key, run.first, run.count});
    }
}

void load_catalogue(std::string_view bytes, std::string_view image, const VolumeKind& kind, LineStore& lines,
                    TopicTable& topics) {
    if (const std::optional<PrebuiltCatalogue> prebuilt = PrebuiltCatalogue::open(image, bytes, kind)) {
        prebuilt->load(lines, topics);
        return;
    }
    lines.assign_view(bytes);
    find_topics(lines, kind, topics);
}

}  // namespace catalogue
