/*
 * Words failures for the window from their codes. A cause is first found as UTF-8 text, by
 * CauseText, RunCauseText or PrintCauseText, and converted to Shift-JIS only when it is put into a
 * message; file names go through NameForMessage for the same reason. An empty cause means there is
 * none to tell, and the message then goes without its cause line or, for outputs, falls back to
 * the command line's sentence. Mixing the two encodings would garble the text, so new causes
 * belong in UTF-8.
 */
#include "ui/failure_messages.h"

#include <cerrno>

#include <QCoreApplication>

#include "collection/kind_description.h"
#include "platform/shift_jis.h"
#include "ui/file_names.h"
#include "ui/message_text.h"

namespace zeb {
namespace {

// The causes that file operations meet in practice, by errno (translated in
// the context "Causes"); any other is told in the system's words.
struct KnownError {
  int error;
  // Both the text shown in Japanese and the key under which its translation is looked up:
  // rewording it here loses the translation until the catalogue follows.
  const char* japanese;
};

// QT_TRANSLATE_NOOP only marks the texts for the translation tools. The lookup happens in
// Translated at the time of use, so the table can be constant and does not depend on when the
// translations are installed.
constexpr KnownError kKnownErrors[] = {
    {EROFS, QT_TRANSLATE_NOOP("Causes", "読み取り専用のファイルシステムです")},
    {EACCES, QT_TRANSLATE_NOOP("Causes", "アクセスが許可されていません")},
    {EPERM, QT_TRANSLATE_NOOP("Causes", "操作が許可されていません")},
    {ENOSPC, QT_TRANSLATE_NOOP("Causes", "デバイスに空き領域がありません")},
    {EDQUOT, QT_TRANSLATE_NOOP("Causes", "ディスクの使用量が制限を超えました")},
    {EFBIG, QT_TRANSLATE_NOOP("Causes", "ファイルが大きすぎます")},
    {ENOENT, QT_TRANSLATE_NOOP("Causes", "ファイルまたはディレクトリがありません")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Causes", "ディレクトリではありません")},
    {EISDIR, QT_TRANSLATE_NOOP("Causes", "ディレクトリです")},
    {EEXIST, QT_TRANSLATE_NOOP("Causes", "ファイルが既に存在します")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Causes", "ファイル名が長すぎます")},
    {ELOOP, QT_TRANSLATE_NOOP("Causes", "シンボリックリンクの階層が多すぎます")},
    {EMFILE, QT_TRANSLATE_NOOP("Causes", "開いているファイルが多すぎます")},
    {ENFILE, QT_TRANSLATE_NOOP("Causes", "システム全体で開いているファイルが多すぎます")},
    {EIO, QT_TRANSLATE_NOOP("Causes", "入出力エラーです")},
    {EBUSY, QT_TRANSLATE_NOOP("Causes", "デバイスまたはリソースが使用中です")},
    {ETXTBSY, QT_TRANSLATE_NOOP("Causes", "ファイルが使用中です")},
    {ENOMEM, QT_TRANSLATE_NOOP("Causes", "メモリが足りません")},
    {EINVAL, QT_TRANSLATE_NOOP("Causes", "引数が無効です")},
    {ENODEV, QT_TRANSLATE_NOOP("Causes", "デバイスがありません")},
    {ENXIO, QT_TRANSLATE_NOOP("Causes", "デバイスまたはアドレスがありません")},
    {ESTALE, QT_TRANSLATE_NOOP("Causes", "ファイルハンドルが古くなっています")},
};

// The program's own causes, by their codes.
constexpr const char* kNotCurrentLayout = QT_TRANSLATE_NOOP("Causes", "現在の形式のデータファイルではありません");
// Shared by conversion runs and print jobs, as is the read-only text below.
constexpr const char* kNotRegular = QT_TRANSLATE_NOOP("Causes", "通常のファイルではありません");
constexpr const char* kReadOnly = QT_TRANSLATE_NOOP("Causes", "読み取り専用です");
constexpr const char* kTheCollectionItself = QT_TRANSLATE_NOOP("Causes", "変換元のデータファイルそのものです");
constexpr const char* kNoLp = QT_TRANSLATE_NOOP("Causes", "印刷コマンド lp がインストールされていません");
constexpr const char* kLpFailed = QT_TRANSLATE_NOOP("Causes", "印刷コマンド lp が失敗しました");
// The context must be the "Causes" that the texts are marked with. Where no translation is found,
// Qt returns the Japanese source text itself.
std::string Translated(const char* japanese) {
  return QCoreApplication::translate("Causes", japanese).toStdString();
}

// The window's words for a run's cause, from its codes; empty for none. The
// causes that the window has never had words of its own for (a work file
// that cannot be made, a journal in the way) keep the command line's.
std::string RunCauseText(const RunResult& result) {
  // Refusals are decided by the program and worded from the refusal code, not from `result.cause`.
  if (result.outcome == RunOutcome::kRefused) {
    switch (result.refusal) {
      case RunRefusal::kNotOfTheKind:
        // The wording depends on the kind of collection, so `result.kind` must be set whenever a
        // run is refused for this reason.
        return Translated(result.kind->windowNotOfTheKind);
      case RunRefusal::kNotRegular:
        return Translated(kNotRegular);
      case RunRefusal::kReadOnly:
        return Translated(kReadOnly);
      case RunRefusal::kTheCollectionItself:
        return Translated(kTheCollectionItself);
      case RunRefusal::kOldLayout:
        return Translated(kNotCurrentLayout);
      case RunRefusal::kJournalInTheWay:
      case RunRefusal::kOutputIsAnInput:
      case RunRefusal::kUnknownFormat:
      case RunRefusal::kOverItself:
      case RunRefusal::kNone:
        return RunCause(result);
    }
  }
  if (result.outcome == RunOutcome::kCannotUpgrade) {
    // Three cases in order: with `about` filled in, the command line's wording is kept; with no
    // failed operation behind it, the file's layout is the cause; otherwise the status below tells
    // what went wrong.
    if (!result.about.empty()) return RunCause(result);
    if (result.cause.ok()) return Translated(kNotCurrentLayout);
  }
  // Gives an empty text when the status is ok, and CauseLine then adds nothing.
  return CauseText(result.cause);
}

// The window's words for a print job's cause, from its codes.
std::string PrintCauseText(const PrintCause& cause) {
  switch (cause.kind) {
    case PrintCause::Kind::kFile:
      return CauseText(cause.status);
    case PrintCause::Kind::kNotRegular:
      return Translated(kNotRegular);
    case PrintCause::Kind::kReadOnly:
      return Translated(kReadOnly);
    case PrintCause::Kind::kNoLp:
      return Translated(kNoLp);
    case PrintCause::Kind::kLpFailed:
      return Translated(kLpFailed);
    case PrintCause::Kind::kOther:
      // Passed on untranslated. It is taken as UTF-8, since CauseLine converts it to Shift-JIS.
      return cause.text;
    case PrintCause::Kind::kNone:
      break;
  }
  return {};
}

// "\n\n原因: ...。" for a cause in the window's words; nothing without one.
std::string CauseLine(const std::string& text) {
  // Without this the message would end in an empty "原因: 。".
  if (text.empty()) return {};
  // The template brings its own blank line in front and the full stop behind, so the line is
  // appended directly to a message and the cause texts carry no full stop.
  return MessageText(QT_TRANSLATE_NOOP("Messages", "\n\n原因: %1。"), {Utf8ToSjis(text)});
}

// Picks the sentence, with %1 for the file's name. Collection and text variants share one, as the
// name already shows which file is meant. The outcomes listed at the end get the general sentence
// after the switch.
const char* RunFailureText(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::kNoProblemFound:
      return QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )に問題が見つかりません。");
    case RunOutcome::kCannotUpgrade:
      return QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )を現在の形式に変換できません。");
    case RunOutcome::kCannotOpenCollection:
    case RunOutcome::kCannotOpenText:
      return QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )を開けません。");
    case RunOutcome::kCannotCreateCollection:
    case RunOutcome::kCannotCreateText:
      return QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )を作成できません。");
    case RunOutcome::kReadFailed:
      return QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )を読み込めません。");
    case RunOutcome::kWriteFailed:
      return QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )に書き込めません。");
    case RunOutcome::kRefused:
      return QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )は使えません。");
    case RunOutcome::kDone:
    case RunOutcome::kInterrupted:
    case RunOutcome::kEmptySlot:
    case RunOutcome::kCannotMakeImage:
    case RunOutcome::kCannotCreateOutput:
    case RunOutcome::kFormatNotTold:
      break;
  }
  return QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )を変換できません。");
}

// Whether the command line words the outcome "cannot VERB FILE: CAUSE"
// rather than as a sentence of its own.
bool FailedStep(RunOutcome outcome) {
  // The outcomes that are not failed steps are listed and the rest count as one, so a newly added
  // outcome is treated as a failed step unless it is entered here.
  switch (outcome) {
    case RunOutcome::kRefused:
    case RunOutcome::kInterrupted:
    case RunOutcome::kEmptySlot:
    case RunOutcome::kFormatNotTold:
    case RunOutcome::kNoProblemFound:
    case RunOutcome::kDone:
      return false;
    default:
      return true;
  }
}

}  // namespace

std::string FailureTitle() { return MessageText(QT_TRANSLATE_NOOP("Messages", "エラー")); }

// Returns UTF-8, unlike the finished messages below: a caller that puts it into a Shift-JIS
// message has to convert it.
std::string CauseText(const Status& cause) {
  if (cause.ok()) return {};
  for (const KnownError& known : kKnownErrors) {
    // The first entry with the code wins, so each errno needs just one row.
    if (cause.code() == known.error) return Translated(known.japanese);
  }
  return cause.message();
}

std::string RunFailureMessage(const RunResult& result) {
  return MessageText(RunFailureText(result.outcome), {NameForMessage(result.file)}) +
         CauseLine(RunCauseText(result));
}

std::string OutputFailureMessage(const RunResult& result) {
  // A failed step with a cause, such as a write that met ENOSPC, gets the window's own sentence.
  // An outcome that is no failed step, or a step without a cause, leaves this empty and is told in
  // the command line's words, converted from UTF-8.
  const std::string cause = FailedStep(result.outcome) ? RunCauseText(result) : std::string();
  if (cause.empty()) return Utf8ToSjis(DescribeRunResult(result));
  return MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )に書き込めません。\n\n原因: %2。"),
                     {NameForMessage(result.file), Utf8ToSjis(cause)});
}

std::string NoticeMessage(const UndoneAppend& undone) {
  // %1 is the text file and %2 the length it was cut back to, as plain decimal digits, which are
  // the same bytes in Shift-JIS.
  return MessageText(QT_TRANSLATE_NOOP("Messages",
                                       "ファイル( %1 )への前回の追加は途中で中断されていたため、取り消しました。"
                                       "\n\n%2 バイトに戻しました。"),
                     {NameForMessage(undone.text), std::to_string(undone.length)});
}

std::string PrintFailureMessage(bool toFile, std::string_view destination, const PrintCause& cause) {
  // %1 stands for a path in the first text and for a printer's name in the second; `destination`
  // has to agree with `toFile`.
  const char* text = toFile ? QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )に印刷できません。")
                            : QT_TRANSLATE_NOOP("Messages", "プリンタ( %1 )に印刷できません。");
  return MessageText(text, {NameForMessage(destination)}) + CauseLine(PrintCauseText(cause));
}

std::string SameFileMessage(std::string_view path) {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "変換先のファイル( %1 )は変換元と同じファイルです。\n\n"
                                                   "変換できません。"),
                     {NameForMessage(path)});
}

std::string NoPrinterMessage() {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "プリンタが設定されていません。\n\n"
                                                   "印刷先のプリンタまたはPDFファイルを選んで下さい。"));
}

}  // namespace zeb
