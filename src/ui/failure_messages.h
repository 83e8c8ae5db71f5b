#pragma once
// The window's messages after a command that failed: the file concerned and
// the cause, in the user's language (Japanese as written), as Shift-JIS texts
// for the user services. Causes are worded from their codes (an errno, a
// refusal, a print failure) through the window's own tables; none is read
// back from the command line's sentences.

#include <string>
#include <string_view>

#include "collection/run_result.h"
#include "platform/status.h"
#include "printer/print_document.h"

namespace zeb {

// The title of a failure's message box: "エラー".
std::string FailureTitle();

// The cause of a failed file operation in the user's language, by its errno,
// UTF-8; one the window has no words for is told in the system's; empty for
// none.
std::string CauseText(const Status& cause);

// What a failed conversion run says: "ファイル( X )を作成できません。" and the
// cause. `result` is not ok.
std::string RunFailureMessage(const RunResult& result);

// What the collection window says when one of its outputs (images, an export
// in a public format) was not written: for a failed step, "ファイル( X )に書き込めません。"
// and the cause; a refusal it has no words of its own for, in the command
// line's words. `result` is not ok.
std::string OutputFailureMessage(const RunResult& result);

// What the window says of a run's notice (RunResult::notices): an undone
// interrupted append.
std::string NoticeMessage(const UndoneAppend& undone);

// What a print job that did not reach its destination says. `destination` is
// the PDF file's path or the printer's name, as bytes.
std::string PrintFailureMessage(bool toFile, std::string_view destination, const PrintCause& cause);

// The refusal of a conversion whose target is its source.
std::string SameFileMessage(std::string_view path);

// The notice before the print dialog when the system has no default printer.
std::string NoPrinterMessage();

}  // namespace zeb
