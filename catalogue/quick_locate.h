#pragma once
// The index field's type-ahead: the first name that begins with the typed text.
#include <cstddef>
#include <optional>
#include <string_view>

#include "topics.h"

namespace catalogue {

// Upper-cases Latin a..z only; Cyrillic letters keep their case in this comparison.
char latin_upper(char c);

// The first topic whose name begins with `prefix` (Latin letters in either case); an empty
// prefix matches topic 0.
std::optional<std::size_t> find_prefix(const NameColumn& names, std::string_view prefix);

}  // namespace catalogue
