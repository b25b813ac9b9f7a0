#include "lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace catalogue {

void LineStore::clear() {
    owned_.clear();
    text_ = {};
    split_.clear();
    spans_ = {};
}

namespace {

// The first line feed, carriage return or NUL in [p, end), or end. One pass finds all three
// (a volume is read once, not once for each kind of byte); sixteen bytes at a time with SSE2.
const char* nextBreak(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i nul = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)),
                                          _mm_cmpeq_epi8(bytes, nul));
        if (const int mask = _mm_movemask_epi8(hits)) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p < end && *p != '\n' && *p != '\r' && *p != '\0') ++p;
    return p;
}

}  // namespace

void LineStore::assign(std::string_view bytes) {
    clear();
    // An empty view may hold no pointer at all (the store's answer for a volume it lacks).
    if (bytes.empty()) return;
    owned_.assign(bytes);
    text_ = owned_;
    split();
    owned_.resize(text_.size());  // the bytes after a NUL are not part of the text
    text_ = owned_;
    spans_ = split_;
}

void LineStore::assign_view(std::string_view bytes) {
    clear();
    if (bytes.empty()) return;
    text_ = bytes;
    split();
    spans_ = split_;
}

void LineStore::assign_split(std::string_view text, std::span<const Span> spans) {
    clear();
    text_ = text;
    spans_ = spans;
}

void LineStore::split() {
    if (text_.size() > UINT32_MAX) text_ = text_.substr(0, UINT32_MAX);
    const char* const base = text_.data();
    const char* const end = base + text_.size();
    // A guess that avoids most regrowth on ordinary text; exact counting would cost a pass.
    split_.reserve(text_.size() / 24 + 1);
    const auto span = [base](const char* from, const char* to) {
        return Span{static_cast<std::uint32_t>(from - base), static_cast<std::uint32_t>(to - base)};
    };

    const char* start = base;
    while (start < end) {
        const char* stop = nextBreak(start, end);
        if (stop < end && *stop == '\0') {
            // A NUL ends the text; the bytes before it still form the last line.
            if (stop > start) split_.push_back(span(start, stop));
            text_ = text_.substr(0, static_cast<std::size_t>(stop - base));
            return;
        }
        split_.push_back(span(start, stop));
        if (stop == end) return;
        const bool crlf = *stop == '\r' && stop + 1 < end && stop[1] == '\n';
        start = stop + (crlf ? 2 : 1);
    }
}

namespace {
// The index of the last span in [first, last) that begins at or before `offset`, counted from
// `base`; one before `first` when there is none.
template <typename It>
std::size_t lastStartingBy(It base, It first, It last, std::size_t offset) {
    const auto it = std::upper_bound(first, last, offset, [](std::size_t o, const auto& s) { return o < s.begin; });
    return static_cast<std::size_t>(it - base) - 1;
}
}  // namespace

std::size_t LineStore::line_at(std::size_t offset, std::size_t from) const {
    if (from >= spans_.size() || spans_[from].begin > offset) return line_at(offset);
    std::size_t step = 1;
    std::size_t low = from;  // spans_[low].begin <= offset
    while (low + step < spans_.size() && spans_[low + step].begin <= offset) {
        low += step;
        step *= 2;
    }
    const auto base = spans_.begin();
    return lastStartingBy(base, base + static_cast<std::ptrdiff_t>(low),
                          base + static_cast<std::ptrdiff_t>(std::min(low + step, spans_.size())), offset);
}

std::size_t LineStore::line_at(std::size_t offset) const {
    if (spans_.empty() || offset < spans_.front().begin) return 0;
    return lastStartingBy(spans_.begin(), spans_.begin(), spans_.end(), offset);
}

}  // namespace catalogue
