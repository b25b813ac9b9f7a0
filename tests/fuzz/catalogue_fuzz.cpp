// libFuzzer target over the catalogue: the input is cut into options, a find text and a volume;
// the volume is split into lines, catalogued (also through the serialised form that the build
// links in) and searched, and every answer is checked against a plain line-by-line reading of
// the same bytes. Any disagreement aborts with the rule broken.
//
// Input: byte 0 holds the options (bit 0 the Messages kind, bit 1 match case, bit 2 whole word,
// bits 3..7 a further search position and the history capacity); byte 1 is the length of the
// find text that follows; the rest is the volume.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_match.h"
#include "find_all.h"
#include "history.h"
#include "lines.h"
#include "quick_locate.h"
#include "search.h"
#include "see_also.h"
#include "topics.h"
#include "volume_kind.h"

namespace {

[[noreturn]] void fail(const char* rule, int line) {
    std::fprintf(stderr, "catalogue_fuzz.cpp:%d: broken: %s\n", line, rule);
    std::abort();
}

#define CHECK(rule)                            \
    do {                                       \
        if (!(rule)) fail(#rule, __LINE__);    \
    } while (false)

constexpr std::size_t npos = std::string_view::npos;

struct Input {
    bool messages = false;
    catalogue::SearchOptions options;
    unsigned extra = 0;
    std::string_view findtext;
    std::string_view volume;
};

Input parse(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Input in;
    const unsigned flags = size > 0 ? data[0] : 0;
    in.messages = (flags & 1) != 0;
    in.options.match_case = (flags & 2) != 0;
    in.options.whole_word = (flags & 4) != 0;
    in.extra = flags >> 3;
    const std::size_t length = size > 1 ? std::min<std::size_t>(data[1], size - 2) : 0;
    in.findtext = bytes.substr(std::min<std::size_t>(2, size), length);
    in.volume = bytes.substr(std::min(size, 2 + length));
    return in;
}

// The kinds as the volumes are written, spelled out here rather than taken from volume_kind.cpp.
struct Kind {
    std::string_view marker;
    std::size_t name_offset;
    std::size_t key_from;
    std::size_t key_length;
};
constexpr Kind kFunctions{"\xD4\xF3\xED\xEA\xF6\xE8\xFF", 8, 0, 1};         // "Функция"
constexpr Kind kMessages{"\xD1\xEE\xEE\xE1\xF9\xE5\xED\xE8\xE5:", 10, 1, 2};  // "Сообщение:"

// Lines as the loader documents them: a NUL ends the text; CR, LF and CR LF are one break each.
std::vector<std::string_view> splitLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        if (stop == npos) stop = text.size();
        lines.push_back(text.substr(pos, stop - pos));
        pos = stop + (text.substr(stop, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

void checkLines(const catalogue::LineStore& store, std::string_view volume) {
    const std::vector<std::string_view> expected = splitLines(volume);
    CHECK(store.text() == volume.substr(0, volume.find('\0')));
    CHECK(store.size() == expected.size());
    for (std::size_t i = 0; i < store.size(); ++i) {
        CHECK(store[i] == expected[i]);
        CHECK(store.begin(i) <= store.end(i) && store.end(i) <= store.text().size());
        CHECK(i == 0 || store.begin(i) > store.end(i - 1));
        CHECK(store.line_at(store.begin(i)) == i && store.line_at(store.end(i)) == i);
    }
}

std::string_view expectedKey(std::string_view name, const Kind& kind) {
    return kind.key_from < name.size() ? name.substr(kind.key_from, kind.key_length) : std::string_view();
}

void checkTopics(const catalogue::LineStore& lines, const catalogue::TopicTable& topics, const Kind& kind) {
    CHECK(topics.names.size() == topics.size());
    std::size_t t = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t marker_at = lines[i].find(kind.marker);
        if (marker_at == npos) continue;
        // Every line holding the marker is a header, in order, and nothing else is.
        CHECK(t < topics.size());
        CHECK(topics.topicstart[t] >= 0 && static_cast<std::size_t>(topics.topicstart[t]) == i);
        const std::size_t from = marker_at + kind.name_offset;
        const std::string_view name = from < lines[i].size() ? lines[i].substr(from) : std::string_view();
        CHECK(topics.names[t] == name);
        // A view into the store, which the index and the tree rely on.
        CHECK(name.empty() || topics.names[t].data() == lines[i].data() + from);
        ++t;
    }
    CHECK(t == topics.size());
    for (std::size_t k = 1; k < topics.size(); ++k) CHECK(topics.topicstart[k - 1] < topics.topicstart[k]);

    // Groups: runs of equal keys, in order, covering every topic once.
    std::size_t next = 0;
    for (std::size_t g = 0; g < topics.groups.size(); ++g) {
        const catalogue::Group& group = topics.groups[g];
        CHECK(group.first == next && group.count > 0 && group.first + group.count <= topics.size());
        for (std::size_t k = group.first; k < group.first + group.count; ++k)
            CHECK(expectedKey(topics.names[k], kind) == group.key);
        CHECK(g == 0 || topics.groups[g - 1].key != group.key);
        next += group.count;
    }
    CHECK(next == topics.size());

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<std::size_t> owner = catalogue::topic_of_line(topics, i);
        if ((topics.size() == 0) || i < static_cast<std::size_t>(topics.topicstart[0])) {
            CHECK(!owner);
            continue;
        }
        CHECK(owner && *owner < topics.size());
        const catalogue::LineRange range = catalogue::topic_lines(topics, lines, *owner);
        CHECK(range.first <= i && i < range.end && range.end <= lines.size());
    }
}

// Every place in one line where the search text occurs under the options, found the slow way.
std::vector<std::size_t> occurrences(std::string_view line, std::string_view findtext,
                                     const catalogue::SearchOptions& options) {
    std::vector<std::size_t> found;
    if (findtext.empty() || findtext.find_first_of("\r\n") != npos) return found;
    const auto fold = [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return options.match_case ? byte : catalogue::myuppercase(byte);
    };
    const auto word = [](char c) { return catalogue::is_word_byte(static_cast<unsigned char>(c)); };
    for (std::size_t at = 0; at + findtext.size() <= line.size(); ++at) {
        std::size_t k = 0;
        while (k < findtext.size() && fold(line[at + k]) == fold(findtext[k])) ++k;
        if (k < findtext.size()) continue;
        const std::size_t after = at + findtext.size();
        if (options.whole_word && ((at > 0 && word(line[at - 1])) || (after < line.size() && word(line[after]))))
            continue;
        found.push_back(at);
    }
    return found;
}

struct Volume {
    const catalogue::LineStore& lines;
    const catalogue::TopicTable& topics;
    catalogue::SearchText& text;
    std::string_view findtext;
    std::vector<bool> matching;  // per line, by the slow reading
};

// The line a step from `position` must stop at, by the documented rule.
std::optional<std::size_t> expectedHit(const Volume& v, bool down, catalogue::SearchPosition position) {
    const std::size_t n = v.topics.size();
    if (n == 0 || position.topic < 0 || static_cast<std::size_t>(position.topic) > n) return std::nullopt;
    const auto t = static_cast<std::size_t>(position.topic);
    if (down) {
        if (t == n) return std::nullopt;
        for (std::size_t i = static_cast<std::size_t>(v.topics.topicstart[t]); i < v.lines.size(); ++i)
            if (v.matching[i]) return i;
        return std::nullopt;
    }
    std::size_t start;
    if (t == n) start = v.lines.size() - 1;
    else if (!position.above) start = static_cast<std::size_t>(v.topics.topicstart[t]);
    else if (t == 0) return std::nullopt;
    else start = static_cast<std::size_t>(v.topics.topicstart[t]) - 1;
    const auto first_header = static_cast<std::size_t>(v.topics.topicstart[0]);
    for (std::size_t i = start + 1; i-- > first_header;)
        if (v.matching[i]) return i;
    return std::nullopt;
}

void checkRanges(const Volume& v, std::size_t first, std::size_t end, const catalogue::SearchOptions& options) {
    const std::vector<catalogue::MatchRange> ranges =
        catalogue::match_ranges(v.lines, v.text, first, end, v.findtext, options);
    std::size_t r = 0;
    for (std::size_t l = first; l < end && l < v.lines.size(); ++l) {
        for (const std::size_t at : occurrences(v.lines[l], v.findtext, options)) {
            CHECK(r < ranges.size());
            const catalogue::MatchRange& range = ranges[r++];
            CHECK(range.line == l - first && range.start == at && range.length == v.findtext.size());
            CHECK(range.start + range.length <= v.lines[l].size());
        }
    }
    if (first >= end || end > v.lines.size()) CHECK(ranges.empty());
    CHECK(r == ranges.size());
}

// One step, checked against the slow reading and against the rules a caller relies on.
std::optional<catalogue::Hit> step(const Volume& v, const catalogue::SearchOptions& options,
                                   catalogue::SearchPosition position) {
    const std::optional<catalogue::Hit> hit =
        catalogue::search_step(v.lines, v.topics, v.text, v.findtext, options, position);
    const std::optional<std::size_t> expected = expectedHit(v, options.down, position);
    CHECK(hit.has_value() == expected.has_value());
    if (!hit) return hit;
    CHECK(hit->line == *expected);

    const std::size_t n = v.topics.size();
    CHECK(hit->topic < n && hit->line < v.lines.size());
    const catalogue::LineRange range = catalogue::topic_lines(v.topics, v.lines, hit->topic);
    CHECK(range.first <= hit->line && hit->line < range.end);
    CHECK(catalogue::line_matches(v.lines[hit->line], v.findtext, options));
    CHECK(hit->line >= static_cast<std::size_t>(v.topics.topicstart[0]));  // never in the preamble
    const auto t = static_cast<std::size_t>(position.topic);
    if (options.down) {
        CHECK(hit->topic >= t && hit->line >= static_cast<std::size_t>(v.topics.topicstart[t]));
    } else {
        // Upward from a topic's header line, or from above it after an upward hit there.
        CHECK(hit->topic <= t && (!position.above || hit->topic < t));
        CHECK(t == n || position.above || hit->line <= static_cast<std::size_t>(v.topics.topicstart[t]));
    }

    const catalogue::SearchPosition after = catalogue::position_after(*hit, options);
    CHECK(after.topic >= 0 && static_cast<std::size_t>(after.topic) <= n);
    checkRanges(v, range.first, range.end, options);
    return hit;
}

// "Найти все" lists exactly the topics that stepping down visits, in that order, each with the
// matches its colouring marks and its first match, whichever direction the options name.
void checkFindAll(const Volume& v, const catalogue::SearchOptions& options, const std::vector<std::size_t>& visited) {
    const catalogue::FoundTopics found = catalogue::find_all(v.lines, v.topics, v.text, v.findtext, options);
    CHECK(found.topics.size() == visited.size());
    std::size_t total = 0;
    for (std::size_t k = 0; k < found.topics.size(); ++k) {
        const catalogue::FoundTopic& f = found.topics[k];
        CHECK(f.topic == visited[k]);
        const catalogue::LineRange range = catalogue::topic_lines(v.topics, v.lines, f.topic);
        CHECK(f.matches == catalogue::match_ranges(v.lines, v.text, range.first, range.end, v.findtext, options).size());
        std::size_t first = range.first;
        while (first < range.end && !v.matching[first]) ++first;
        CHECK(f.line == first && first < range.end);
        CHECK(f.start == occurrences(v.lines[f.line], v.findtext, options).front());
        CHECK(f.length == v.findtext.size());
        total += f.matches;
    }
    CHECK(found.matches == total);
}

// The upward scan, backwards a block at a time, against the last occurrence the slow reading
// finds in the same bytes, for blocks from one byte to the scan's own size.
void checkBackwardScan(const Volume& v, const Input& in, const catalogue::SearchOptions& options) {
    const std::size_t size = v.lines.text().size();
    const std::size_t needle = v.findtext.size();
    const std::size_t ranges[][2] = {{0, size}, {size / 3, size}, {0, size * 2 / 3}, {size / 3, size / 3 + in.extra}};
    for (const auto& [from, to] : ranges) {
        std::size_t expected = npos;
        for (std::size_t l = 0; l < v.lines.size(); ++l)
            for (const std::size_t at : occurrences(v.lines[l], v.findtext, options)) {
                const std::size_t offset = v.lines.begin(l) + at;
                if (offset >= from && offset + needle <= std::min(to, size)) expected = offset;
            }
        for (const std::size_t block : {std::size_t{1}, needle, needle + 1, std::size_t{in.extra} + 2, catalogue::kBackwardBlock})
            CHECK(catalogue::last_occurrence(v.lines, v.text, v.findtext, options, from, std::min(to, size), block) ==
                  expected);
    }
}

void checkSearch(Volume& v, const Input& in) {
    catalogue::SearchOptions options = in.options;
    const auto n = static_cast<std::int32_t>(v.topics.size());
    const std::string folded = catalogue::myuppercase(v.lines.text());
    CHECK(v.text.folded(v.lines) == folded);

    v.matching.assign(v.lines.size(), false);
    for (std::size_t i = 0; i < v.lines.size(); ++i) {
        v.matching[i] = catalogue::line_matches(v.lines[i], v.findtext, options);
        CHECK(v.matching[i] == !occurrences(v.lines[i], v.findtext, options).empty());
    }

    checkBackwardScan(v, in, options);

    const std::int32_t positions[] = {-1, 0, 1, n / 2, n - 1, n, n + 1, static_cast<std::int32_t>(in.extra) % (n + 2)};
    for (const bool down : {true, false}) {
        options.down = down;
        for (const std::int32_t p : positions)
            for (const bool above : {false, true}) step(v, options, catalogue::SearchPosition(p, above));

        // Stepping on from each hit, as "Найти далее" does, visits every topic that holds a match
        // once, nearest first, and then stops.
        std::vector<std::size_t> visited;
        catalogue::SearchPosition position = down ? 0 : n;
        for (std::int32_t guard = 0;; ++guard) {
            CHECK(guard <= n);
            const std::optional<catalogue::Hit> hit = step(v, options, position);
            if (!hit) break;
            visited.push_back(hit->topic);
            position = catalogue::position_after(*hit, options);
        }
        std::vector<std::size_t> holding;
        for (std::size_t t = 0; t < v.topics.size(); ++t) {
            const catalogue::LineRange range = catalogue::topic_lines(v.topics, v.lines, t);
            if (std::any_of(v.matching.begin() + static_cast<std::ptrdiff_t>(range.first),
                            v.matching.begin() + static_cast<std::ptrdiff_t>(range.end), [](bool m) { return m; }))
                holding.push_back(t);
        }
        if (!down) std::reverse(holding.begin(), holding.end());
        CHECK(visited == holding);
        if (down) {
            checkFindAll(v, options, visited);
            catalogue::SearchOptions up = options;
            up.down = false;
            checkFindAll(v, up, visited);
        }
    }

    // Ranges over the whole volume (the preamble too) and over spans the window never asks for.
    const std::size_t lines = v.lines.size();
    checkRanges(v, 0, lines, options);
    checkRanges(v, lines, lines + 1, options);
    checkRanges(v, lines / 2, lines / 3, options);
}

// The names under "См. также" lie in their lines, trimmed and whole; a topic is found by its
// trimmed name, the first of equal ones, whether indexed from its table or from the bytes.
void checkSeeAlso(const catalogue::LineStore& lines, const catalogue::TopicTable& topics, std::string_view volume,
                  bool messages) {
    for (const catalogue::SeeAlsoName& name : catalogue::see_also_names(lines, 0, lines.size())) {
        CHECK(name.line < lines.size() && !name.name.empty());
        const std::string_view line = lines[name.line];
        CHECK(name.start + name.name.size() <= line.size() && line.substr(name.start, name.name.size()) == name.name);
        CHECK(name.name.find(", ") == npos && catalogue::trim_blanks(name.name) == name.name);
    }
    catalogue::TopicNames fromTable;
    fromTable.index(topics);
    catalogue::TopicNames fromBytes;
    fromBytes.index(volume, messages ? catalogue::messages_volume() : catalogue::functions_volume());
    std::map<std::string_view, std::size_t> first;
    for (std::size_t t = 0; t < topics.size(); ++t) {
        const std::string_view name = catalogue::trim_blanks(topics.names[t]);
        first.emplace(name, t);
        const std::optional<std::size_t> found = fromTable.find(name);
        CHECK(found == fromBytes.find(name));
        CHECK(name.empty() ? !found : found == first[name]);
    }
}

void checkPrefix(const catalogue::TopicTable& topics, std::string_view findtext) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; };
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, findtext.size() / 2, findtext.size()}) {
        const std::string_view prefix = findtext.substr(0, length);
        std::optional<std::size_t> expected;
        for (std::size_t t = 0; t < topics.size() && !expected; ++t) {
            const std::string_view name = topics.names[t];
            if (name.size() < prefix.size()) continue;
            std::size_t k = 0;
            while (k < prefix.size() && upper(name[k]) == upper(prefix[k])) ++k;
            if (k == prefix.size()) expected = t;
        }
        CHECK(catalogue::find_prefix(topics.names, prefix) == expected);
    }
}

// The back and forward lists under adds and removals, against a plain model.
void checkHistory(const catalogue::TopicTable& topics, std::string_view ops, std::size_t capacity) {
    catalogue::HistoryList list(capacity);
    std::deque<catalogue::HistoryEntry> model;
    int tag = 0;
    for (const char op : ops) {
        const auto byte = static_cast<unsigned char>(op);
        if (byte % 4 == 0) {
            const std::size_t position = (byte / 4) % (model.size() + 2);
            list.remove(position);
            if (position < model.size()) model.erase(model.begin() + static_cast<std::ptrdiff_t>(position));
        } else if (byte % 4 == 1) {
            list.clear();
            model.clear();
        } else {
            std::string caption = (topics.size() == 0) ? std::string() : std::string(topics.names[byte % topics.size()]);
            const bool full = capacity > 0 && model.size() >= capacity;
            if (capacity > 0) {
                if (full) model.pop_back();
                model.push_front({caption, tag});
            }
            CHECK(list.add({std::move(caption), tag}) == full);
            ++tag;
        }
        CHECK(list.size() == model.size() && list.size() <= capacity);
        for (std::size_t i = 0; i < model.size(); ++i)
            CHECK(list[i].caption == model[i].caption && list[i].tag == model[i].tag);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = parse(data, size);
    const Kind& kind = in.messages ? kMessages : kFunctions;

    // Loaded the window's way, without a copy, so a read past the volume's end leaves the
    // fuzzer's buffer and ASan sees it; an empty volume comes as a view without a pointer, as
    // the store gives for a volume it lacks. The copying load must cut the same lines.
    catalogue::LineStore lines;
    lines.assign_view(in.volume.empty() ? std::string_view() : in.volume);
    checkLines(lines, in.volume);
    catalogue::LineStore copy;
    copy.assign(in.volume.empty() ? std::string_view() : in.volume);
    checkLines(copy, in.volume);
    const catalogue::TopicTable topics =
        catalogue::find_topics(lines, in.messages ? catalogue::messages_volume() : catalogue::functions_volume());
    checkTopics(lines, topics, kind);
    // The catalogue the build serialises gives, read in place, the one built here.
    {
        const catalogue::VolumeKind& volumeKind = in.messages ? catalogue::messages_volume() : catalogue::functions_volume();
        const std::string image = catalogue::PrebuiltCatalogue::build(in.volume, volumeKind);
        const std::string difference = catalogue_match::difference(in.volume, image, volumeKind);
        if (!difference.empty()) fail(difference.c_str(), __LINE__);
    }

    catalogue::SearchText text;
    Volume volume{lines, topics, text, in.findtext, {}};
    checkSearch(volume, in);
    checkPrefix(topics, in.findtext);
    checkSeeAlso(lines, topics, in.volume, in.messages);
    checkHistory(topics, in.findtext, in.extra % (catalogue::maxhistory + 4));
    return 0;
}
