#pragma once
// A bounded list of visited topics, newest first; the oldest entry drops out when it is full.
#include <cstddef>
#include <deque>
#include <string>

namespace catalogue {

constexpr std::size_t maxhistory = 16;

struct HistoryEntry {
    std::string caption;  // the topic's name, code page 1251
    int tag;              // the topic's number
};

class HistoryList {
public:
    explicit HistoryList(std::size_t capacity = maxhistory) : capacity_(capacity) {}

    // Inserts at position 0; true when the entry at position capacity - 1 was deleted first.
    bool add(HistoryEntry entry);
    void remove(std::size_t position);
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const HistoryEntry& operator[](std::size_t position) const { return entries_[position]; }

private:
    std::deque<HistoryEntry> entries_;
    std::size_t capacity_;
};

}  // namespace catalogue
