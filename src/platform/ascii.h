#pragma once
// ASCII case folding: "A"-"Z" taken as "a"-"z", every other byte kept. For
// names of sections, keys, files and extensions, whose letters that matter are
// ASCII.

#include <string>
#include <string_view>

namespace zeb {

constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// `text` with every "A"-"Z" lowered; bytes of 0x80 and above are kept, so
// UTF-8 text stays valid.
std::string LowerAscii(std::string_view text);

// True when `a` and `b` are equal once both are lowered.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace zeb
