#pragma once
#include <string_view>

namespace zeb {

// True when `a` and `b` are equal once "A"-"Z" are taken as "a"-"z"; every
// other byte must match exactly. For the ASCII names of sections and keys.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace zeb
