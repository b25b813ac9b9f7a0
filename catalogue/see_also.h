#pragma once
// Cross-references: the names a topic lists under "См. также", and the topics they name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lines.h"
#include "topics.h"
#include "volume_kind.h"

namespace catalogue {

class PrebuiltCatalogue;

// A name of the section, as it stands in the text: `line` counted from the first line asked
// about, `start` bytes into that line.
struct SeeAlsoName {
    std::size_t line;
    std::size_t start;
    std::string_view name;
};

// The names in lines [first, end): those of the lines after a line "См. также:" (blanks around
// it aside) up to the next empty line, separated by ", " and without the blanks around them.
std::vector<SeeAlsoName> see_also_names(const LineStore& lines, std::size_t first, std::size_t end);

// A topic under the name a reference spells it by, which lies at `name` of its index's text.
struct NamedTopic {
    TextSlice name;
    std::uint32_t topic;
};

// The names of a volume's topics as references spell them (without the blanks at both ends;
// the Messages names begin with one), each name once with the first topic of that name, in
// byte order; the names lie in `text` one after another in the same order.
struct NameIndex {
    std::string text;
    std::vector<NamedTopic> topics;
};
NameIndex index_names(const TopicTable& topics);

// The topics of one volume by name. The first of two topics with one name wins.
class TopicNames {
public:
    // Keeps a copy of the names.
    void index(const TopicTable& topics);
    // The same for a volume that is not loaded.
    void index(std::string_view bytes, const VolumeKind& kind);
    // The index that the build made, viewed where it lies: a lookup reads a few names of it
    // rather than a load reading every name of the volume. The image must outlive the index.
    void index(const PrebuiltCatalogue& prebuilt);
    bool indexed() const { return indexed_; }
    std::optional<std::size_t> find(std::string_view name) const;

private:
    std::string_view text() const { return viewing_ ? viewed_ : std::string_view(owned_); }
    std::string owned_;
    std::string_view viewed_;
    bool viewing_ = false;
    Column<NamedTopic> topics_;
    bool indexed_ = false;
};

// Blanks and tabs at both ends removed.
std::string_view trim_blanks(std::string_view text);

}  // namespace catalogue
