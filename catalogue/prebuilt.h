#pragma once
// A volume's catalogue built ahead of time: the build makes it from the volume's bytes and links
// it in beside them, and a load views it where it lies. A load then costs what it shows, not
// what the volume holds: no pass over the text, and the pages of the lines and names that
// nothing asks for are never read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lines.h"
#include "see_also.h"
#include "topics.h"
#include "volume_kind.h"

namespace catalogue {

class PrebuiltCatalogue {
public:
    // The catalogue of `bytes` read as `kind`, serialised: the lines, the topic table and the
    // topics by name, exactly as LineStore, find_topics and index_names build them.
    static std::string build(std::string_view bytes, const VolumeKind& kind);

    // The catalogue that `image` holds, when its header says it was built from bytes of this
    // size for this kind; nothing for any other image. Only the header is read: the tables are
    // trusted, since the build made them from the same bytes.
    static std::optional<PrebuiltCatalogue> open(std::string_view image, std::string_view bytes,
                                                 const VolumeKind& kind);

    // The lines and the topic table, as assign_view and find_topics give them. Both view the
    // image and the bytes, which must outlive them; only the groups are copied.
    void load(LineStore& lines, TopicTable& topics) const;

    // The index of the topics by name (see_also.h: NameIndex), viewing the image.
    std::string_view names_text() const { return names_text_; }
    std::span<const NamedTopic> named_topics() const { return named_; }

    // A group as an image holds it.
    struct GroupRun {
        std::uint32_t first;
        std::uint32_t count;
        TextSlice key;
    };

private:
    std::string_view text_;
    std::span<const LineStore::Span> lines_;
    std::span<const std::int32_t> topicstart_;
    std::span<const TextSlice> names_;
    std::span<const GroupRun> groups_;
    std::span<const NamedTopic> named_;
    std::string_view names_text_;
};

// The catalogue of a volume: from its prebuilt image when that fits the bytes, otherwise built
// from the bytes. `lines` views the bytes (and the image) either way.
void load_catalogue(std::string_view bytes, std::string_view image, const VolumeKind& kind, LineStore& lines,
                    TopicTable& topics);

}  // namespace catalogue
