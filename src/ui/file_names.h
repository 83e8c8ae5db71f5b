#pragma once
// File names as the window handles them. Names on disk are bytes: UTF-8 on a
// current desktop, Shift-JIS when they came from the older system. The window
// shows them as Unicode, builds paths from the bytes, and puts them into its
// Shift-JIS messages.

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

class QString;

namespace zeb {

// The name as shown on screen: UTF-8 bytes as they are, anything else read as
// Shift-JIS.
QString DisplayName(std::string_view bytes);

// The bytes of a name that the user typed, as the file system stores names.
std::string TypedNameBytes(const QString& text);

// The name or path for a Shift-JIS message.
std::string NameForMessage(std::string_view bytes);

// The name with the single-byte letters "A"-"Z" made small; every character of
// more than one byte is left whole, in either encoding.
std::string LowerCaseName(std::string_view bytes);

// `directory` + "/" + `name`, or, when nothing exists there as written, the
// entry of `directory` whose name equals `name` without regard to ASCII case
// (the first in byte order, when several do). Without either, nullopt.
std::optional<std::string> FindFileIgnoringCase(FileSystem& files, const std::string& directory,
                                                const std::string& name);

// `directory` + "/" + `name`, with the name of an existing entry that differs
// only in ASCII case when there is no entry of that exact name.
std::string PathIgnoringCase(FileSystem& files, const std::string& directory, const std::string& name);

// True when a regular file (or a link to one) exists at `path` and can be read.
bool IsReadableFile(FileSystem& files, const std::string& path);

}  // namespace zeb
