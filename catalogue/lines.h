#pragma once
// The line store: a volume's bytes split into lines, as the loader and the search see them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

class LineStore {
public:
    // Line i occupies bytes [begin, end) of the text. 32-bit offsets: half the memory to write
    // and read on a large volume; the text is cut at 4 GB, far beyond any volume a program embeds.
    struct Span {
        std::uint32_t begin;
        std::uint32_t end;
    };

    // Splits at CR, LF or CR LF (one break); a NUL ends the text; a final break opens no
    // further line; empty text gives no lines. The store keeps its own copy of the bytes.
    void assign(std::string_view bytes);
    // The same without a copy, for bytes that outlive every use of the store (a window's own
    // volumes): a volume a hundred times the usual size is then not copied on each load.
    void assign_view(std::string_view bytes);
    // Lines split ahead of time: `text` must be what assign_view would keep of the bytes (cut at
    // a NUL) and `spans` its lines; neither is copied nor read here, so both must outlive every
    // use of the store, and a line's bytes are touched only when it is asked for.
    void assign_split(std::string_view text, std::span<const Span> spans);
    void clear();

    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    std::span<const Span> spans() const { return spans_; }
    std::string_view operator[](std::size_t line) const {
        return text_.substr(spans_[line].begin, spans_[line].end - spans_[line].begin);
    }

    // The bytes the lines are cut from; line i occupies [begin(i), end(i)) of it.
    std::string_view text() const { return text_; }
    std::size_t begin(std::size_t line) const { return spans_[line].begin; }
    std::size_t end(std::size_t line) const { return spans_[line].end; }
    // The line whose bytes (or whose break) hold this offset of text().
    std::size_t line_at(std::size_t offset) const;
    // The same for an offset at or after the start of line `from`: a walk forward in growing
    // steps, which stays in the cache where a binary search over a large volume would not.
    std::size_t line_at(std::size_t offset, std::size_t from) const;

private:
    void split();

    std::string owned_;
    std::string_view text_;
    std::vector<Span> split_;      // the lines when the store splits the text itself
    std::span<const Span> spans_;  // split_, or lines split ahead of time
};

}  // namespace catalogue
