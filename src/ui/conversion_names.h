#pragma once
// How the conversion and print commands complete and derive file names. Names
// are bytes that have already been lower-cased (file_names.h).

#include <string>
#include <string_view>

namespace zeb {

// The extension of a type list pattern: "." and the pattern's third to fifth
// bytes, lower-cased ("*.ZOL" gives ".zol").
std::string ExtensionOfPattern(std::string_view pattern);

// The name with `extension` appended when it holds no "." at all.
std::string CompleteCollectionName(std::string_view name, std::string_view extension);

// True when `extension` occurs anywhere in `name` (so "abc.zolx" holds ".zol").
bool HoldsExtension(std::string_view name, std::string_view extension);

// The text file's name for a collection's: the three bytes after the dot that
// begins the extension become "txt" ("abc.zol" gives "abc.txt", "abc.zolx"
// "abc.txtx"). `name` holds a collection extension, so three bytes follow.
std::string TextNameFor(std::string_view name);

// The collection's name for a text file's: the three bytes after the dot that
// begins the extension become the letters of `extension` (a shorter extension is
// lengthened: "a.c" gives "a.nuk", "notes.text" "notes.nukt"); without a dot,
// `extension` is appended.
std::string CollectionNameFor(std::string_view name, std::string_view extension);

// The collection's name for a text read in a public format, whose extensions
// have any length: the last extension is replaced by `extension`
// ("gs6-medium.opensudoku" gives "gs6-medium.zol"); a name without one, or
// whose only dot begins it, gets `extension` appended.
std::string ImportedCollectionNameFor(std::string_view name, std::string_view extension);

}  // namespace zeb
