/*
 * Builds the Japanese message texts for failed or noteworthy operations. The fixed parts are UTF-8
 * literals and are converted to Shift-JIS piece by piece, while a path goes through
 * NameForMessage, since its bytes may be in either encoding. A message that reports a cause ends
 * with the line from CauseLine, which looks the cause up through JapaneseCause.
 */
#include "ui/failure_messages.h"

#include <cerrno>
#include <system_error>

#include "platform/shift_jis.h"
#include "ui/file_names.h"

namespace zeb {
namespace {

std::string Sjis(std::string_view utf8) { return Utf8ToSjis(utf8); }

// A row is matched either by `error` or by `text`, never by both: a nonzero `error` makes
// JapaneseCause ignore `text`, which is null in those rows.
struct KnownCause {
  int error;  // errno value; 0 for a cause of the program's own
  const char* text;  // the program's own cause, when `error` is 0
  const char* japanese;
};

// The causes that file operations meet in practice, and the program's own.
constexpr KnownCause kKnownCauses[] = {
    {EROFS, nullptr, "読み取り専用のファイルシステムです"},
    {EACCES, nullptr, "アクセスが許可されていません"},
    {EPERM, nullptr, "操作が許可されていません"},
    {ENOSPC, nullptr, "デバイスに空き領域がありません"},
    {EDQUOT, nullptr, "ディスクの使用量が制限を超えました"},
    {EFBIG, nullptr, "ファイルが大きすぎます"},
    {ENOENT, nullptr, "ファイルまたはディレクトリがありません"},
    {ENOTDIR, nullptr, "ディレクトリではありません"},
    {EISDIR, nullptr, "ディレクトリです"},
    {EEXIST, nullptr, "ファイルが既に存在します"},
    {ENAMETOOLONG, nullptr, "ファイル名が長すぎます"},
    {ELOOP, nullptr, "シンボリックリンクの階層が多すぎます"},
    {EMFILE, nullptr, "開いているファイルが多すぎます"},
    {ENFILE, nullptr, "システム全体で開いているファイルが多すぎます"},
    {EIO, nullptr, "入出力エラーです"},
    {EBUSY, nullptr, "デバイスまたはリソースが使用中です"},
    {ETXTBSY, nullptr, "ファイルが使用中です"},
    {ENOMEM, nullptr, "メモリが足りません"},
    {EINVAL, nullptr, "引数が無効です"},
    {ENODEV, nullptr, "デバイスがありません"},
    {ENXIO, nullptr, "デバイスまたはアドレスがありません"},
    {ESTALE, nullptr, "ファイルハンドルが古くなっています"},
    {0, "not a collection in the current layout", "現在の形式のデータファイルではありません"},
    {0, "is not a ZOLMAR collection", "ZOLMAR のデータファイルではありません"},
    {0, "is not a NukaNuka collection", "ぬかぬか のデータファイルではありません"},
    {0, "is not a regular file", "通常のファイルではありません"},
    {0, "is read-only", "読み取り専用です"},
    {0, "is the collection itself", "変換元のデータファイルそのものです"},
    {0, "the CUPS command lp is not installed", "印刷コマンド lp がインストールされていません"},
    {0, "lp failed", "印刷コマンド lp が失敗しました"},
};

// The path is converted apart from its surroundings; joining first and converting the whole as
// UTF-8 would garble a path that is already Shift-JIS.
std::string InParentheses(std::string_view before, std::string_view path, std::string_view after) {
  return Sjis(before) + NameForMessage(path) + Sjis(after);
}

// "\n\n原因: ...。" for a known or unknown cause; nothing without one.
std::string CauseLine(std::string_view cause) {
  if (cause.empty()) return {};
  return Sjis("\n\n原因: " + JapaneseCause(cause) + "。");
}

// Each text begins with the " )" that closes the "ファイル( " opened by RunFailureMessage, so the two
// must change together. An outcome without a text of its own gets the general one at the end.
const char* RunFailureVerb(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::kNoProblemFound:
      return " )に問題が見つかりません。";
    case RunOutcome::kCannotUpgrade:
      return " )を現在の形式に変換できません。";
    case RunOutcome::kCannotOpenCollection:
    case RunOutcome::kCannotOpenText:
      return " )を開けません。";
    case RunOutcome::kCannotCreateCollection:
    case RunOutcome::kCannotCreateText:
      return " )を作成できません。";
    case RunOutcome::kReadFailed:
      return " )を読み込めません。";
    case RunOutcome::kWriteFailed:
      return " )に書き込めません。";
    case RunOutcome::kRefused:
      return " )は使えません。";
    case RunOutcome::kDone:
      break;
  }
  return " )を変換できません。";
}

}  // namespace

std::string FailureTitle() { return Sjis("エラー"); }

// Causes arrive as text, not as errno values, so the system's message for each listed errno is
// produced again and compared whole. A cause worded differently, or with anything added, matches
// no row and is returned unchanged. The result is still UTF-8; CauseLine converts it.
std::string JapaneseCause(std::string_view cause) {
  for (const KnownCause& known : kKnownCauses) {
    const bool matches = known.error != 0 ? cause == std::generic_category().message(known.error)
                                          : cause == known.text;
    if (matches) return known.japanese;
  }
  return std::string(cause);
}

std::string RunFailureMessage(const RunResult& result) {
  return InParentheses("ファイル( ", result.file, RunFailureVerb(result.outcome)) +
         CauseLine(RunCause(result));
}

std::string NoticeMessage(std::string_view notice) {
  const std::optional<UndoneAppend> undone = ParseUndoneAppendNotice(notice);
  // Not the notice of an undone append, so it is passed on whole, only converted.
  if (!undone) return Sjis(notice);
  // The number is the length in bytes that the text file was cut back to: a length of 120 gives
  // "120 バイトに戻しました。".
  return InParentheses("ファイル( ", undone->text, " )への前回の追加は途中で中断されていたため、取り消しました。") +
         Sjis("\n\n" + std::to_string(undone->length) + " バイトに戻しました。");
}

std::string PrintFailureMessage(bool toFile, std::string_view destination, std::string_view cause) {
  return InParentheses(toFile ? "ファイル( " : "プリンタ( ", destination, " )に印刷できません。") +
         CauseLine(cause);
}

std::string SameFileMessage(std::string_view path) {
  return InParentheses("変換先のファイル( ", path, " )は変換元と同じファイルです。\n\n") +
         Sjis("変換できません。");
}

std::string NoPrinterMessage() {
  return Sjis("プリンタが設定されていません。\n\n印刷先のプリンタまたはPDFファイルを選んで下さい。");
}

}  // namespace zeb
