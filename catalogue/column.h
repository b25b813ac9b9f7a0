#pragma once
// Columns of a catalogue's tables: held when the catalogue is built from the text at run time, or
// viewed where a catalogue built ahead of time lies (prebuilt.h), which a load then leaves unread.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

namespace catalogue {

// A column of items, held or viewed.
template <typename T>
class Column {
public:
    using value_type = T;
    using const_iterator = const T*;
    using iterator = const_iterator;

    std::size_t size() const { return items().size(); }
    bool empty() const { return items().empty(); }
    const T& operator[](std::size_t i) const { return items()[i]; }
    const T* data() const { return items().data(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }

    void clear() {
        owned_.clear();
        viewed_ = {};
        viewing_ = false;
    }
    void push_back(const T& item) { owned_.push_back(item); }  // only to a column that views nothing
    void assign(std::vector<T> items) {
        clear();
        owned_ = std::move(items);
    }
    // Items that outlive every use of the column; not read here.
    void view(std::span<const T> items) {
        clear();
        viewed_ = items;
        viewing_ = true;
    }

    friend bool operator==(const Column& a, const std::vector<T>& b) { return std::ranges::equal(a, b); }

private:
    std::span<const T> items() const { return viewing_ ? viewed_ : std::span<const T>(owned_); }
    std::vector<T> owned_;
    std::span<const T> viewed_;
    bool viewing_ = false;
};

// Bytes of a text by offset, as a catalogue that the build made holds them in place of a view.
struct TextSlice {
    std::uint32_t begin;
    std::uint32_t size;
};

// The names column: views of the text, held as views, or computed from the slices of a
// prebuilt catalogue.
class NameColumn {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        const_iterator() = default;
        const_iterator(const NameColumn* names, std::size_t i) : names_(names), i_(i) {}
        std::string_view operator*() const { return (*names_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        const NameColumn* names_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    std::size_t size() const { return viewing_ ? slices_.size() : owned_.size(); }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t t) const {
        if (!viewing_) return owned_[t];
        // An empty name is a view without a pointer, as topic_name gives it.
        return slices_[t].size ? text_.substr(slices_[t].begin, slices_[t].size) : std::string_view();
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void clear() {
        owned_.clear();
        text_ = {};
        slices_ = {};
        viewing_ = false;
    }
    void push_back(std::string_view name) { owned_.push_back(name); }  // only to a column that views nothing
    // The names at these slices of `text`; both must outlive every use of the column.
    void view(std::string_view text, std::span<const TextSlice> slices) {
        clear();
        text_ = text;
        slices_ = slices;
        viewing_ = true;
    }

private:
    std::vector<std::string_view> owned_;
    std::string_view text_;
    std::span<const TextSlice> slices_;
    bool viewing_ = false;
};

}  // namespace catalogue
