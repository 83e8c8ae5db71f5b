#include "ui/failure_messages.h"

#include <cerrno>
#include <system_error>

#include <QCoreApplication>

#include "platform/shift_jis.h"
#include "ui/file_names.h"
#include "ui/message_text.h"

namespace zeb {
namespace {

struct KnownCause {
  int error;  // errno value; 0 for a cause of the program's own
  const char* text;  // the program's own cause, when `error` is 0
  const char* japanese;  // translated in the context "Causes"
};

// The causes that file operations meet in practice, and the program's own.
constexpr KnownCause kKnownCauses[] = {
    {EROFS, nullptr, QT_TRANSLATE_NOOP("Causes", "読み取り専用のファイルシステムです")},
    {EACCES, nullptr, QT_TRANSLATE_NOOP("Causes", "アクセスが許可されていません")},
    {EPERM, nullptr, QT_TRANSLATE_NOOP("Causes", "操作が許可されていません")},
    {ENOSPC, nullptr, QT_TRANSLATE_NOOP("Causes", "デバイスに空き領域がありません")},
    {EDQUOT, nullptr, QT_TRANSLATE_NOOP("Causes", "ディスクの使用量が制限を超えました")},
    {EFBIG, nullptr, QT_TRANSLATE_NOOP("Causes", "ファイルが大きすぎます")},
    {ENOENT, nullptr, QT_TRANSLATE_NOOP("Causes", "ファイルまたはディレクトリがありません")},
    {ENOTDIR, nullptr, QT_TRANSLATE_NOOP("Causes", "ディレクトリではありません")},
    {EISDIR, nullptr, QT_TRANSLATE_NOOP("Causes", "ディレクトリです")},
    {EEXIST, nullptr, QT_TRANSLATE_NOOP("Causes", "ファイルが既に存在します")},
    {ENAMETOOLONG, nullptr, QT_TRANSLATE_NOOP("Causes", "ファイル名が長すぎます")},
    {ELOOP, nullptr, QT_TRANSLATE_NOOP("Causes", "シンボリックリンクの階層が多すぎます")},
    {EMFILE, nullptr, QT_TRANSLATE_NOOP("Causes", "開いているファイルが多すぎます")},
    {ENFILE, nullptr, QT_TRANSLATE_NOOP("Causes", "システム全体で開いているファイルが多すぎます")},
    {EIO, nullptr, QT_TRANSLATE_NOOP("Causes", "入出力エラーです")},
    {EBUSY, nullptr, QT_TRANSLATE_NOOP("Causes", "デバイスまたはリソースが使用中です")},
    {ETXTBSY, nullptr, QT_TRANSLATE_NOOP("Causes", "ファイルが使用中です")},
    {ENOMEM, nullptr, QT_TRANSLATE_NOOP("Causes", "メモリが足りません")},
    {EINVAL, nullptr, QT_TRANSLATE_NOOP("Causes", "引数が無効です")},
    {ENODEV, nullptr, QT_TRANSLATE_NOOP("Causes", "デバイスがありません")},
    {ENXIO, nullptr, QT_TRANSLATE_NOOP("Causes", "デバイスまたはアドレスがありません")},
    {ESTALE, nullptr, QT_TRANSLATE_NOOP("Causes", "ファイルハンドルが古くなっています")},
    {0, "not a collection in the current layout", QT_TRANSLATE_NOOP("Causes", "現在の形式のデータファイルではありません")},
    {0, "is not a ZOLMAR collection", QT_TRANSLATE_NOOP("Causes", "ZOLMAR のデータファイルではありません")},
    {0, "is not a NukaNuka collection", QT_TRANSLATE_NOOP("Causes", "ぬかぬか のデータファイルではありません")},
    {0, "is not a regular file", QT_TRANSLATE_NOOP("Causes", "通常のファイルではありません")},
    {0, "is read-only", QT_TRANSLATE_NOOP("Causes", "読み取り専用です")},
    {0, "is the collection itself", QT_TRANSLATE_NOOP("Causes", "変換元のデータファイルそのものです")},
    {0, "the CUPS command lp is not installed", QT_TRANSLATE_NOOP("Causes", "印刷コマンド lp がインストールされていません")},
    {0, "lp failed", QT_TRANSLATE_NOOP("Causes", "印刷コマンド lp が失敗しました")},
};

// "\n\n原因: ...。" for a known or unknown cause; nothing without one.
std::string CauseLine(std::string_view cause) {
  if (cause.empty()) return {};
  return MessageText(QT_TRANSLATE_NOOP("Messages", "\n\n原因: %1。"), {Utf8ToSjis(CauseText(cause))});
}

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
      break;
  }
  return QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )を変換できません。");
}

}  // namespace

std::string FailureTitle() { return MessageText(QT_TRANSLATE_NOOP("Messages", "エラー")); }

std::string CauseText(std::string_view cause) {
  for (const KnownCause& known : kKnownCauses) {
    const bool matches = known.error != 0 ? cause == std::generic_category().message(known.error)
                                          : cause == known.text;
    if (matches) return QCoreApplication::translate("Causes", known.japanese).toStdString();
  }
  return std::string(cause);
}

std::string RunFailureMessage(const RunResult& result) {
  return MessageText(RunFailureText(result.outcome), {NameForMessage(result.file)}) +
         CauseLine(RunCause(result));
}

std::string NoticeMessage(std::string_view notice) {
  const std::optional<UndoneAppend> undone = ParseUndoneAppendNotice(notice);
  if (!undone) return Utf8ToSjis(notice);
  return MessageText(QT_TRANSLATE_NOOP("Messages",
                                       "ファイル( %1 )への前回の追加は途中で中断されていたため、取り消しました。"
                                       "\n\n%2 バイトに戻しました。"),
                     {NameForMessage(undone->text), std::to_string(undone->length)});
}

std::string PrintFailureMessage(bool toFile, std::string_view destination, std::string_view cause) {
  const char* text = toFile ? QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )に印刷できません。")
                            : QT_TRANSLATE_NOOP("Messages", "プリンタ( %1 )に印刷できません。");
  return MessageText(text, {NameForMessage(destination)}) + CauseLine(cause);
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
