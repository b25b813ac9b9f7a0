#include "lines.h"

#include <algorithm>
#include <cstring>

namespace catalogue {

void LineStore::clear() {
    owned_.clear();
    text_ = {};
    begin_.clear();
    end_.clear();
}

namespace {
std::string_view upToNul(std::string_view bytes) {
    // An empty view may hold a null pointer (the store's answer for a volume it lacks), and
    // memchr must not be given one even for no bytes.
    if (bytes.empty()) return {};
    if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size()))
        return bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()));
    return bytes;
}
}  // namespace

void LineStore::assign(std::string_view bytes) {
    clear();
    owned_.assign(upToNul(bytes));
    text_ = owned_;
    split();
}

void LineStore::assign_view(std::string_view bytes) {
    clear();
    text_ = upToNul(bytes);
    split();
}

void LineStore::split() {
    const char* const base = text_.data();
    const std::size_t size = text_.size();
    if (size == 0) return;  // the view may have no pointer at all (see upToNul)
    // A guess that avoids most regrowth on ordinary text; exact counting would cost a pass.
    begin_.reserve(size / 24 + 1);
    end_.reserve(size / 24 + 1);

    std::size_t pos = 0;
    if (!std::memchr(base, '\r', size)) {
        // Line feeds only: memchr is several times faster than a byte loop.
        while (pos < size) {
            const void* lf = std::memchr(base + pos, '\n', size - pos);
            const std::size_t stop = lf ? static_cast<const char*>(lf) - base : size;
            begin_.push_back(pos);
            end_.push_back(stop);
            pos = stop + 1;
        }
        return;
    }
    while (pos < size) {
        std::size_t stop = pos;
        while (stop < size && base[stop] != '\n' && base[stop] != '\r') ++stop;
        begin_.push_back(pos);
        end_.push_back(stop);
        const bool crlf = stop + 1 < size && base[stop] == '\r' && base[stop + 1] == '\n';
        pos = stop + (crlf ? 2 : 1);
    }
}

std::size_t LineStore::line_at(std::size_t offset) const {
    const auto it = std::upper_bound(begin_.begin(), begin_.end(), offset);
    return it == begin_.begin() ? 0 : static_cast<std::size_t>(it - begin_.begin()) - 1;
}

}  // namespace catalogue
