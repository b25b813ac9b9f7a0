#pragma once
// Cross-references: the names a topic lists under "См. также", and the topics they name.
#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lines.h"
#include "topics.h"
#include "volume_kind.h"

namespace catalogue {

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

// The topics of one volume by name, as a reference spells them: without the blank that the
// Messages names begin with. The first of two topics with one name wins.
class TopicNames {
public:
    // The views stay valid as long as the bytes the table's names view.
    void index(const TopicTable& topics);
    // The same for a volume that is not loaded; its bytes must outlive the index.
    void index(std::string_view bytes, const VolumeKind& kind);
    bool indexed() const { return indexed_; }
    std::optional<std::size_t> find(std::string_view name) const;

private:
    std::unordered_map<std::string_view, std::size_t> topics_;
    bool indexed_ = false;
};

// Blanks and tabs at both ends removed.
std::string_view trim_blanks(std::string_view text);

}  // namespace catalogue
