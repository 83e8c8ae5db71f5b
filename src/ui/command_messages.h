#pragma once
// The messages of the main window's commands, as Shift-JIS texts for the user
// services. Names and paths are given as Shift-JIS too (NameForMessage).

#include <string>
#include <string_view>

namespace zeb {

// The title of every message box of the main window's commands: "確 認".
std::string CommandMessageTitle();

std::string NoNameMessage();
std::string NotCollectionMessage(std::string_view name);
std::string CollectionGivenMessage();
std::string MissingSourceMessage(std::string_view path);
std::string ToTextQuestion(std::string_view source, std::string_view target);
// The question before a text file is read into a collection; `pattern` is the
// lower-cased pattern of type list 105, which decides the rest of the text.
std::string ToDataQuestion(std::string_view source, std::string_view target,
                           std::string_view pattern);

// The question when a public format reads the text `name` otherwise than the
// own reader: that it looks like `format` with `problems` problems, and
// whether to read it so.
// The question when a public format reads a text otherwise: both readings'
// counts, and how many of each break a rule of the puzzle.
std::string PublicFormatQuestion(std::string_view name, std::string_view format, int problems, int breaking,
                                 int own, int ownBreaking);
// After an import in a public format that filled several collections, or
// removed those an earlier, larger import had left.
// 取り込み: the text `name` read in `format` into `first` (to `last` when
// the problems filled `collections` files).
std::string TextImportedMessage(std::string_view name, std::string_view format, long problems, int collections,
                                std::string_view first, std::string_view last);
// 取り込み: no public format reads the text `name`.
std::string NoPublicFormatMessage(std::string_view name);
std::string ImportedSetMessage(long problems, int collections, std::string_view first, std::string_view last);
std::string RemovedMembersMessage(int count, std::string_view first, std::string_view last);

}  // namespace zeb
