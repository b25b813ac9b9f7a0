/*
 * Scans names in topic order for the first whose leading bytes match the prefix, folding only
 * Latin letters.
 */
#include "quick_locate.h"

namespace catalogue {

char latin_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::optional<std::size_t> find_prefix(const NameColumn& names, std::string_view prefix) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        if (name.size() < prefix.size()) continue;
        std::size_t k = 0;
        while (k < prefix.size() && latin_upper(name[k]) == latin_upper(prefix[k])) ++k;
        // An empty prefix leaves k at 0 and matches at once.
        if (k == prefix.size()) return i;
    }
    return std::nullopt;
}

}  // namespace catalogue
