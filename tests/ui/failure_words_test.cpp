// The window's words for every cause a run or a print job can report: each
// comes from its code (a refusal, an errno, a print failure) through the
// window's own table, and reads as the window has always put it.
#include <QTest>
#include <cerrno>
#include <string>

#include "nukanuka/nukanuka_description.h"
#include "platform/shift_jis.h"
#include "ui/failure_messages.h"
#include "zolmar/zolmar_description.h"

// Lets a RunResult travel through a test table column and QFETCH. The macro has to stand outside
// any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(zeb::RunResult)

using namespace zeb;

namespace {

// The window's messages are Shift_JIS bytes. Converting them here lets the tables hold ordinary
// Unicode text and makes a mismatch readable in the test output.
QString Shown(const std::string& sjis) { return QString::fromStdString(SjisToUtf8(sjis)); }

// Each refusal is about /d/a.zol. The kind matters only where the words name the puzzle kind, and
// about only where a second path appears, so both may be left out.
RunResult Refusal(RunRefusal refusal, const KindDescription* kind = nullptr, std::string about = {}) {
  RunResult result = Refused("/d/a.zol", refusal);
  result.kind = kind;
  result.about = std::move(about);
  return result;
}

// Code 0 gives a default Status, meaning a failure without a system cause. A non-zero code is an
// errno whose text becomes the cause.
RunResult Failure(RunOutcome outcome, int code, std::string about = {}) {
  RunResult result = FileFailure(outcome, "/d/a.zol", code ? Status::Error(code, "/d/a.zol") : Status());
  result.about = std::move(about);
  return result;
}

}  // namespace

class FailureWordsTest : public QObject {
  Q_OBJECT

 private slots:
  void runFailures_data() {
    QTest::addColumn<RunResult>("result");
    QTest::addColumn<QString>("message");
    // The part shared by the refusals: what happened, a blank line, then the label for the cause.
    // Each row adds only its cause and the closing full stop.
    const QString unusable = QStringLiteral("ファイル( /d/a.zol )は使えません。\n\n原因: ");
    QTest::newRow("not a ZOLMAR collection") << Refusal(RunRefusal::kNotOfTheKind, &ZolmarDescription())
                                             << unusable + "ZOLMAR のデータファイルではありません。";
    // Same refusal as the row above with another description, so the name in the message has to
    // come from the kind.
    QTest::newRow("not a NukaNuka collection") << Refusal(RunRefusal::kNotOfTheKind, &NukaNukaDescription())
                                               << unusable + "ぬかぬか のデータファイルではありません。";
    QTest::newRow("not regular") << Refusal(RunRefusal::kNotRegular) << unusable + "通常のファイルではありません。";
    QTest::newRow("read-only") << Refusal(RunRefusal::kReadOnly) << unusable + "読み取り専用です。";
    QTest::newRow("the collection itself") << Refusal(RunRefusal::kTheCollectionItself)
                                           << unusable + "変換元のデータファイルそのものです。";
    // This refusal has no Japanese words of its own. The command line's English, without the
    // leading file name, stands as the cause and still gets the Japanese full stop.
    QTest::newRow("a journal in the way") << Refusal(RunRefusal::kJournalInTheWay, nullptr, "/d/.j")
                                          << unusable + "cannot be appended to: /d/.j is in the way。";
    // Without an errno the cause is a fixed sentence about the layout; the next row has the same
    // outcome, but an errno and a folder in about turn the cause into the work file's.
    QTest::newRow("old layout") << Failure(RunOutcome::kCannotUpgrade, 0)
                                << QStringLiteral("ファイル( /d/a.zol )を現在の形式に変換できません。\n\n"
                                                  "原因: 現在の形式のデータファイルではありません。");
    QTest::newRow("work file") << Failure(RunOutcome::kCannotUpgrade, ENOSPC, "/s")
                               << QStringLiteral("ファイル( /d/a.zol )を現在の形式に変換できません。\n\n"
                                                 "原因: cannot create its work file in /s: No space left on device。");
    QTest::newRow("a full disk") << Failure(RunOutcome::kWriteFailed, ENOSPC)
                                 << QStringLiteral("ファイル( /d/a.zol )に書き込めません。\n\n"
                                                   "原因: デバイスに空き領域がありません。");
    // EXDEV stands for the errnos the window has no words for: the system's English text is used
    // and closed with the Japanese full stop.
    QTest::newRow("an errno without words") << Failure(RunOutcome::kReadFailed, EXDEV)
                                            << QStringLiteral("ファイル( /d/a.zol )を読み込めません。\n\n"
                                                              "原因: Invalid cross-device link。");
    // With nothing to give as a cause, the blank line and the cause label are left out as well.
    QTest::newRow("no cause") << Failure(RunOutcome::kNoProblemFound, 0)
                              << QStringLiteral("ファイル( /d/a.zol )に問題が見つかりません。");
  }
  void runFailures() {
    QFETCH(RunResult, result);
    QFETCH(QString, message);
    QCOMPARE(Shown(RunFailureMessage(result)), message);
  }

  // The collection window's outputs: a failed step names the file and the
  // cause in the window's words; a refusal reads as the command line words it.
  void outputFailures_data() {
    QTest::addColumn<RunResult>("result");
    QTest::addColumn<QString>("message");
    // The three failed steps below share this opening, even where the step was making a folder or
    // opening the collection. Only the cause tells them apart.
    const QString unwritten = QStringLiteral("ファイル( /d/a.zol )に書き込めません。\n\n原因: ");
    RunResult input = Refusal(RunRefusal::kOutputIsAnInput, nullptr, "/d/zebconv.ini");
    RunResult slot = Failure(RunOutcome::kEmptySlot, 0);
    // Failure takes no slot number, so it is set afterwards; the expected sentence shows it as
    // stored.
    slot.slot = 2;
    QTest::newRow("a full disk") << Failure(RunOutcome::kWriteFailed, ENOSPC)
                                 << unwritten + "デバイスに空き領域がありません。";
    QTest::newRow("a folder not made") << Failure(RunOutcome::kCannotCreateOutput, EACCES)
                                       << unwritten + "アクセスが許可されていません。";
    QTest::newRow("the collection unread") << Failure(RunOutcome::kCannotOpenCollection, EXDEV)
                                           << unwritten + "Invalid cross-device link。";
    // From here on the rows expect the command line's sentence alone, with no Japanese opening,
    // cause label or full stop.
    QTest::newRow("read-only") << Refusal(RunRefusal::kReadOnly) << "/d/a.zol is read-only";
    QTest::newRow("an input") << input << "will not write /d/a.zol: it is /d/zebconv.ini, which this run reads";
    QTest::newRow("over itself") << Refusal(RunRefusal::kOverItself) << "will not export /d/a.zol over itself";
    QTest::newRow("unknown format") << UnknownFormat("lines") << "unknown format 'lines'";
    QTest::newRow("an empty slot") << slot << "slot 2 of /d/a.zol holds no problem";
    QTest::newRow("an image not made") << Failure(RunOutcome::kCannotMakeImage, 0)
                                       << "cannot make the image /d/a.zol";
  }
  void outputFailures() {
    QFETCH(RunResult, result);
    QFETCH(QString, message);
    QCOMPARE(Shown(OutputFailureMessage(result)), message);
  }

  // The kind travels as an int, which Qt Test can hold in a column without a metatype declaration;
  // printFailures casts it back.
  void printFailures_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("cause");
    using Kind = PrintCause::Kind;
    QTest::newRow("no lp") << int(Kind::kNoLp) << 0 << "印刷コマンド lp がインストールされていません";
    QTest::newRow("lp failed") << int(Kind::kLpFailed) << 0 << "印刷コマンド lp が失敗しました";
    // These are the words printFailures puts into each PrintCause. They keep their own period, so
    // the full message ends in a period followed by the Japanese full stop.
    QTest::newRow("lp's own words") << int(Kind::kOther) << 0 << "lp: The printer or class does not exist.";
    // The one row with an errno: for a file failure the cause comes from the status, through the
    // same words the run failures use for a full disk.
    QTest::newRow("a full disk") << int(Kind::kFile) << ENOSPC << "デバイスに空き領域がありません";
    QTest::newRow("read-only") << int(Kind::kReadOnly) << 0 << "読み取り専用です";
    QTest::newRow("not regular") << int(Kind::kNotRegular) << 0 << "通常のファイルではありません";
  }
  void printFailures() {
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, cause);
    // The lp text is filled in for each row, so the rows of other kinds also prove that it does
    // not slip into their messages.
    PrintCause printCause{static_cast<PrintCause::Kind>(kind), code ? Status::Error(code, "/d/o.pdf") : Status(),
                          "lp: The printer or class does not exist."};
    QCOMPARE(Shown(PrintFailureMessage(true, "/d/o.pdf", printCause)),
             QStringLiteral("ファイル( /d/o.pdf )に印刷できません。\n\n原因: ") + cause + QStringLiteral("。"));
  }

  // The 5 is the size in bytes the file was brought back to, not the number of bytes removed; the
  // message's second paragraph says so.
  void undoneAppend() {
    QCOMPARE(Shown(NoticeMessage({"/t/a.txt", 5})),
             QStringLiteral("ファイル( /t/a.txt )への前回の追加は途中で中断されていたため、取り消しました。\n\n"
                            "5 バイトに戻しました。"));
  }
};

// Only strings are compared, so a core application without a window system is enough.
QTEST_GUILESS_MAIN(FailureWordsTest)
#include "failure_words_test.moc"
