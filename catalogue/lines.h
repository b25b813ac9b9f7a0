#pragma once
// The line store: a volume's bytes split into lines, as the loader and the search see them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

class LineStore {
public:
    // Splits at CR, LF or CR LF (one break); a NUL ends the text; a final break opens no
    // further line; empty text gives no lines. The store keeps its own copy of the bytes.
    void assign(std::string_view bytes);
    // The same without a copy, for bytes that outlive every use of the store (a window's own
    // volumes): a volume a hundred times the usual size is then not copied on each load.
    void assign_view(std::string_view bytes);
    void clear();

    std::size_t size() const { return begin_.size(); }
    bool empty() const { return begin_.empty(); }
    std::string_view operator[](std::size_t line) const {
        return text_.substr(begin_[line], end_[line] - begin_[line]);
    }

    // The bytes the lines are cut from; line i occupies [begin(i), end(i)) of it.
    std::string_view text() const { return text_; }
    std::size_t begin(std::size_t line) const { return begin_[line]; }
    std::size_t end(std::size_t line) const { return end_[line]; }
    // The line whose bytes (or whose break) hold this offset of text().
    std::size_t line_at(std::size_t offset) const;

private:
    void split();

    std::string owned_;
    std::string_view text_;
    std::vector<std::size_t> begin_;
    std::vector<std::size_t> end_;
};

}  // namespace catalogue
