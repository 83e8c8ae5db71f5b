#pragma once
// The window's messages after a command that failed: the file concerned and
// the cause, in the user's language (Japanese as written), as Shift-JIS texts
// for the user services. The cause is the one the command line prints,
// translated where the window knows it.

#include <string>
#include <string_view>

#include "collection/run_result.h"

namespace zeb {

// The title of a failure's message box: "エラー".
std::string FailureTitle();

// The cause of a failure (an operating system's message such as "Read-only
// file system", or one of the program's own) in the user's language, UTF-8;
// a cause the window does not know stays as it is.
std::string CauseText(std::string_view cause);

// What a failed conversion run says: "ファイル( X )を作成できません。" and the
// cause. `result` is not ok.
std::string RunFailureMessage(const RunResult& result);

// What the window says of a run's notice (RunResult::notices): an undone
// interrupted append in Japanese; another notice as it stands.
std::string NoticeMessage(std::string_view notice);

// What a print job that did not reach its destination says. `destination` is
// the PDF file's path or the printer's name, as bytes.
std::string PrintFailureMessage(bool toFile, std::string_view destination, std::string_view cause);

// The refusal of a conversion whose target is its source.
std::string SameFileMessage(std::string_view path);

// The notice before the print dialog when the system has no default printer.
std::string NoPrinterMessage();

}  // namespace zeb
