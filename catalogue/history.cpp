/*
 * Holds at most `capacity` entries with the newest at the front. When full, add trims the deque to
 * capacity - 1 before inserting, and remove ignores positions past the end.
 */
#include "history.h"

namespace catalogue {

bool HistoryList::add(HistoryEntry entry) {
    if (capacity_ == 0) return false;
    const bool full = entries_.size() >= capacity_;
    if (full) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(capacity_ - 1), entries_.end());
    entries_.push_front(std::move(entry));
    return full;
}

void HistoryList::remove(std::size_t position) {
    if (position < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
}

}  // namespace catalogue
