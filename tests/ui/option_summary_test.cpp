// The option summary: which words each stored option shows, per kind.
#include <QTest>

#include "nukanuka/nukanuka_description.h"
#include "platform/ini_file.h"
#include "platform/posix_file_system.h"
#include "test_context.h"
#include "test_files.h"
#include "ui/option_summary.h"
#include "zolmar/zolmar_description.h"

using namespace zeb;

namespace {
// Writes settings into an INI file in a temporary directory, has ReadOptionSummary read them back,
// and compares the resulting words with a table. Each row of summary_data gives a puzzle kind, the
// settings and nine expected strings; summary runs once per row and flattens the summary into that
// same order. The disk object serves the writing, while the reading goes through a separate
// TestContext. Rows with empty settings write nothing, so they show the defaults.
PosixFileSystem disk;
}  // namespace

// QTest carries column values in a QVariant, which needs this declaration, at global scope and
// ahead of the first addColumn.
Q_DECLARE_METATYPE(PuzzleKind)

class OptionSummaryTest : public QObject {
  Q_OBJECT

 private slots:
  void summary_data() {
    QTest::addColumn<PuzzleKind>("kind");
    QTest::addColumn<QString>("settings");  // "Section.Key=value" separated by blanks
    // Lists of different length compare unequal, so a label that shows nothing still needs its ""
    // here.
    QTest::addColumn<QStringList>("shown");  // caption of 112, "checked"/"unchecked", 114-120

    const QString zero = "'0'を認識する";
    const QString keisen = "罫線を認識する";
    QTest::newRow("ZOLMAR defaults")
        << kKindZolmar << ""
        << QStringList{zero, "unchecked", "半角出力", "罫線なし", "空白 '0'", "'0'挿入しない", "全て出力",
                       "数字区別なし", ""};
    QTest::newRow("NukaNuka defaults")
        << kKindNukaNuka << ""
        << QStringList{keisen, "unchecked", "半角出力", "罫線なし", "空白 '0'", "全て出力", "ｶﾍﾞ/点 '#/.'",
                       "", ""};
    // The setting sits in the NukaNuka section, so the checked box proves that this kind reads
    // that section.
    QTest::newRow("neither kind reads as NukaNuka")
        << kKindNeither << "NukaNukaTextIn.Keisen=1"
        << QStringList{keisen, "checked", "半角出力", "罫線なし", "空白 '0'", "全て出力", "ｶﾍﾞ/点 '#/.'",
                       "", ""};
    // Zero=2 checks that a value other than 1 also counts as inserting.
    QTest::newRow("ZOLMAR half-width, all on")
        << kKindZolmar
        << "ZolmarTextIn.Zero=1 ZolmarTextOut.Keisen=1 ZolmarTextOut.Kuuhaku=1 "
           "ZolmarTextOut.Zero=2 ZolmarTextOut.Suuji=1"
        << QStringList{zero, "checked", "半角出力", "罫線あり", "空白 ' '", "'0'挿入する", "全て出力",
                       "数字区別あり", ""};
    QTest::newRow("ZOLMAR full-width ignores the inserted zero")
        << kKindZolmar << "ZolmarTextOut.Hankaku=0 ZolmarTextOut.Zero=1"
        << QStringList{zero, "unchecked", "全角出力", "罫線なし", "空白 '０'", "'0'挿入しない", "全て出力",
                       "数字区別なし", ""};
    // Suuji=1 is stored, yet its label is blank when only problems are written.
    QTest::newRow("ZOLMAR full-width space, problems only")
        << kKindZolmar << "ZolmarTextOut.Hankaku=0 ZolmarTextOut.Kuuhaku=1 ZolmarTextOut.Mondai=1 "
                          "ZolmarTextOut.Suuji=1"
        << QStringList{zero, "unchecked", "全角出力", "罫線なし", "空白 '　'", "'0'挿入しない",
                       "問題のみ出力", "", ""};
    // The Mondai value in the ZOLMAR section contradicts the NukaNuka one, so reading the wrong
    // section would fail this row.
    QTest::newRow("NukaNuka problems only hides the walls")
        << kKindNukaNuka << "NukaNukaTextOut.Mondai=1 NukaNukaTextOut.Kabe=0 ZolmarTextOut.Mondai=0"
        << QStringList{keisen, "unchecked", "半角出力", "罫線なし", "空白 '0'", "問題のみ出力", "", "", ""};
    QTest::newRow("NukaNuka full-width marks")
        << kKindNukaNuka << "NukaNukaTextOut.Hankaku=0 NukaNukaTextOut.Keisen=1 NukaNukaTextOut.Kuuhaku=1"
        << QStringList{keisen, "unchecked", "全角出力", "罫線あり", "空白 '　'", "全て出力",
                       "ｶﾍﾞ/点 '■/・'", "", ""};
    // Hankaku=x is no number and gives full width, unlike a missing key, which gives half width.
    QTest::newRow("NukaNuka walls as zeros")
        << kKindNukaNuka << "NukaNukaTextOut.Kabe=0 NukaNukaTextOut.Hankaku=x"
        << QStringList{keisen, "unchecked", "全角出力", "罫線なし", "空白 '０'", "全て出力",
                       "ｶﾍﾞ/点 '０/０'", "", ""};
    QTest::newRow("NukaNuka half-width walls as zeros")
        << kKindNukaNuka << "NukaNukaTextOut.Kabe=0"
        << QStringList{keisen, "unchecked", "半角出力", "罫線なし", "空白 '0'", "全て出力",
                       "ｶﾍﾞ/点 '0/0'", "", ""};
  }

  void summary() {
    QFETCH(PuzzleKind, kind);
    QFETCH(QString, settings);
    QFETCH(QStringList, shown);
    test::TempDir dir;
    const std::string path = dir.File("zebconv.ini");
    // Without SkipEmptyParts, empty settings would yield one empty entry, and sectionKey[1] would
    // be out of range.
    for (const QString& entry : settings.split(' ', Qt::SkipEmptyParts)) {
      // "ZolmarTextOut.Zero=2" becomes section "ZolmarTextOut", key "Zero" and value "2".
      const QStringList sectionKey = entry.section('=', 0, 0).split('.');
      QVERIFY(WritePrivateProfileString(disk, sectionKey[0].toStdString(), sectionKey[1].toStdString(),
                                        entry.section('=', 1).toStdString(), path)
                  .ok());
    }
    test::TestContext context;
    const OptionSummary summary = ReadOptionSummary(context, kind, path);
    QStringList actual{QString::fromUtf8(summary.recognizeCaption),
                       summary.recognizeChecked ? "checked" : "unchecked"};
    for (const char* label : summary.labels) actual << QString::fromUtf8(label);
    QCOMPARE(actual, shown);
  }
};

QTEST_MAIN(OptionSummaryTest)
#include "option_summary_test.moc"
