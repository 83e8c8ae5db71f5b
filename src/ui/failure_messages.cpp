#include "ui/failure_messages.h"

#include <cerrno>

#include "collection/kind_description.h"
#include "platform/shift_jis.h"
#include "ui/file_names.h"

namespace zeb {
namespace {

std::string Sjis(std::string_view utf8) { return Utf8ToSjis(utf8); }

// The causes that file operations meet in practice, by errno; any other is
// told in the system's words.
struct KnownError {
  int error;
  const char* japanese;
};

constexpr KnownError kKnownErrors[] = {
    {EROFS, "読み取り専用のファイルシステムです"},
    {EACCES, "アクセスが許可されていません"},
    {EPERM, "操作が許可されていません"},
    {ENOSPC, "デバイスに空き領域がありません"},
    {EDQUOT, "ディスクの使用量が制限を超えました"},
    {EFBIG, "ファイルが大きすぎます"},
    {ENOENT, "ファイルまたはディレクトリがありません"},
    {ENOTDIR, "ディレクトリではありません"},
    {EISDIR, "ディレクトリです"},
    {EEXIST, "ファイルが既に存在します"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {ELOOP, "シンボリックリンクの階層が多すぎます"},
    {EMFILE, "開いているファイルが多すぎます"},
    {ENFILE, "システム全体で開いているファイルが多すぎます"},
    {EIO, "入出力エラーです"},
    {EBUSY, "デバイスまたはリソースが使用中です"},
    {ETXTBSY, "ファイルが使用中です"},
    {ENOMEM, "メモリが足りません"},
    {EINVAL, "引数が無効です"},
    {ENODEV, "デバイスがありません"},
    {ENXIO, "デバイスまたはアドレスがありません"},
    {ESTALE, "ファイルハンドルが古くなっています"},
};

constexpr const char* kNotRegular = "通常のファイルではありません";
constexpr const char* kReadOnly = "読み取り専用です";

// The window's words for a run's cause, from its codes; empty for none. The
// causes that the window has never had words of its own for (a work file
// that cannot be made, a journal in the way) keep the command line's.
std::string RunCauseWords(const RunResult& result) {
  if (result.outcome == RunOutcome::kRefused) {
    switch (result.refusal) {
      case RunRefusal::kNotOfTheKind:
        return std::string(result.kind->windowName) + " のデータファイルではありません";
      case RunRefusal::kNotRegular:
        return kNotRegular;
      case RunRefusal::kReadOnly:
        return kReadOnly;
      case RunRefusal::kTheCollectionItself:
        return "変換元のデータファイルそのものです";
      case RunRefusal::kJournalInTheWay:
      case RunRefusal::kNone:
        return RunCause(result);
    }
  }
  if (result.outcome == RunOutcome::kCannotUpgrade) {
    if (!result.about.empty()) return RunCause(result);
    if (result.cause.ok()) return "現在の形式のデータファイルではありません";
  }
  return JapaneseCause(result.cause);
}

// The window's words for a print job's cause, from its codes.
std::string PrintCauseWords(const PrintCause& cause) {
  switch (cause.kind) {
    case PrintCause::Kind::kFile:
      return JapaneseCause(cause.status);
    case PrintCause::Kind::kNotRegular:
      return kNotRegular;
    case PrintCause::Kind::kReadOnly:
      return kReadOnly;
    case PrintCause::Kind::kNoLp:
      return "印刷コマンド lp がインストールされていません";
    case PrintCause::Kind::kLpFailed:
      return "印刷コマンド lp が失敗しました";
    case PrintCause::Kind::kOther:
      return cause.text;
    case PrintCause::Kind::kNone:
      break;
  }
  return {};
}

std::string InParentheses(std::string_view before, std::string_view path, std::string_view after) {
  return Sjis(before) + NameForMessage(path) + Sjis(after);
}

// "\n\n原因: ...。" for a cause in the window's words; nothing without one.
std::string CauseLine(const std::string& words) {
  if (words.empty()) return {};
  return Sjis("\n\n原因: " + words + "。");
}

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

std::string JapaneseCause(const Status& cause) {
  if (cause.ok()) return {};
  for (const KnownError& known : kKnownErrors) {
    if (cause.code() == known.error) return known.japanese;
  }
  return cause.message();
}

std::string RunFailureMessage(const RunResult& result) {
  return InParentheses("ファイル( ", result.file, RunFailureVerb(result.outcome)) +
         CauseLine(RunCauseWords(result));
}

std::string NoticeMessage(const UndoneAppend& undone) {
  return InParentheses("ファイル( ", undone.text, " )への前回の追加は途中で中断されていたため、取り消しました。") +
         Sjis("\n\n" + std::to_string(undone.length) + " バイトに戻しました。");
}

std::string PrintFailureMessage(bool toFile, std::string_view destination, const PrintCause& cause) {
  return InParentheses(toFile ? "ファイル( " : "プリンタ( ", destination, " )に印刷できません。") +
         CauseLine(PrintCauseWords(cause));
}

std::string SameFileMessage(std::string_view path) {
  return InParentheses("変換先のファイル( ", path, " )は変換元と同じファイルです。\n\n") +
         Sjis("変換できません。");
}

std::string NoPrinterMessage() {
  return Sjis("プリンタが設定されていません。\n\n印刷先のプリンタまたはPDFファイルを選んで下さい。");
}

}  // namespace zeb
