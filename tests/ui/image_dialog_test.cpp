// The output options dialog as a user drives it on the offscreen platform: what
// it shows for the settings file, how clicks change captions, enabling and the
// preview, and what OK and Cancel leave in the file.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "settings/settings.h"
#include "test_files.h"
#include "dialogs/dialog_template.h"
#include "ui/image/cimage_dialog.h"
#include "ui/image/image_dialog.h"

using namespace zeb;
using zeb::test::ReadBytes;
using zeb::test::ReadText;
using zeb::test::WriteText;

namespace {

QString Text(const QWidget& dialog, int id) {
  if (auto* label = DialogItemAs<QLabel>(dialog, id)) return label->text();
  if (auto* button = DialogItemAs<QAbstractButton>(dialog, id)) return button->text();
  return QStringLiteral("<no control %1>").arg(id);
}

QAbstractButton* Button(const QWidget& dialog, int id) {
  return DialogItemAs<QAbstractButton>(dialog, id);
}

// The caption of the checked button of each of the seven pairs ("" for none).
QStringList CheckedCaptions(const QWidget& dialog) {
  QStringList captions;
  for (int id = 171; id <= 184; id += 2) {
    QString caption;
    for (int button : {id, id + 1}) {
      if (Button(dialog, button)->isChecked()) caption = Text(dialog, button);
    }
    captions << caption;
  }
  return captions;
}

QStringList GroupLabels(const QWidget& dialog) {
  QStringList labels;
  for (int id = 164; id <= 170; ++id) labels << Text(dialog, id);
  return labels;
}

QStringList PreviewLines(const QWidget& dialog) {
  QStringList lines;
  for (int id = 151; id <= 163; ++id) lines << Text(dialog, id);
  return lines;
}

// The number of pairs a user can see, counted from group 1; -1 when a pair
// shows only one of its buttons.
int VisiblePairs(const QWidget& dialog) {
  int pairs = 0;
  for (int id = 171; id <= 184; id += 2) {
    const bool first = !Button(dialog, id)->isHidden();
    if (first != !Button(dialog, id + 1)->isHidden()) return -1;
    if (first) ++pairs;
  }
  return pairs;
}

}  // namespace

class ImageDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<zeb::test::TempDir> dir_;
  std::unique_ptr<zeb::test::ScopedEnv> home_, config_, path_;
  std::unique_ptr<zeb::test::ScopedCurrentDir> cwd_;
  std::string settings_;

  void ClickAndCheck(QWidget& dialog, int id) {
    QAbstractButton* button = Button(dialog, id);
    QVERIFY(button->isEnabled());
    button->click();
    QVERIFY(button->isChecked());
  }

 private slots:
  void init() {
    dir_ = std::make_unique<zeb::test::TempDir>();
    // Nothing of the user's own settings may take part.
    home_ = std::make_unique<zeb::test::ScopedEnv>("HOME", dir_->path().c_str());
    config_ = std::make_unique<zeb::test::ScopedEnv>("XDG_CONFIG_HOME",
                                                     dir_->File("config").c_str());
    path_ = std::make_unique<zeb::test::ScopedEnv>("PATH", dir_->File("bin").c_str());
    cwd_ = std::make_unique<zeb::test::ScopedCurrentDir>(dir_->path());
    settings_ = dir_->File("zebconv.ini");
  }
  void cleanup() {
    cwd_.reset();
    path_.reset();
    config_.reset();
    home_.reset();
    dir_.reset();
  }

  void opensWithTheDefaultsWithoutASettingsFile_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("firstLine");
    const QStringList zolmarLabels{"形式:", "罫線:", "空白出力:", "'0'挿入:",
                                   "問題出力:", "数字区別:", ""};
    const QStringList nukaLabels{"形式:", "罫線:", "空白出力:", "問題出力:", "ｶﾍﾞ/点出力:",
                                 "", ""};
    const QStringList zolmarChecked{"半角", "なし", "'0'出力", "挿入しない",
                                    "全て出力", "区別しない", ""};
    const QStringList nukaChecked{"半角", "なし", "'0'出力", "全て出力", "'#/.'出力", "", ""};
    QTest::newRow("zolmar") << 1 << zolmarLabels << zolmarChecked << 6 << "312504786";
    QTest::newRow("nukanuka") << 2 << nukaLabels << nukaChecked << 5 << "#1######20";
    // The type list shows neither kind: the dialog is the NukaNuka one.
    QTest::newRow("neither") << 0 << nukaLabels << nukaChecked << 5 << "#1######20";
  }
  void opensWithTheDefaultsWithoutASettingsFile() {
    QFETCH(int, kind);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, checked);
    QFETCH(int, pairs);
    QFETCH(QString, firstLine);
    CImageDialog dialog(nullptr, static_cast<PuzzleKind>(kind), settings_);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("テキスト出力イメージ"));
    QCOMPARE(GroupLabels(dialog), labels);
    QCOMPARE(CheckedCaptions(dialog), checked);
    // Group 7 never shows, group 6 only for ZOLMAR; the hidden ones say nothing.
    QCOMPARE(VisiblePairs(dialog), pairs);
    for (int id = 171 + 2 * pairs; id <= 184; ++id) QCOMPARE(Text(dialog, id), QString());
    QCOMPARE(Text(dialog, 151), firstLine);
    QCOMPARE(Text(dialog, 163), QString());
    // Opening reads; it never creates the file.
    QVERIFY(!zeb::test::Exists(settings_));
  }

  void aValueOfTwoReadsAsSetAndIsStoredAsOne() {
    WriteText(settings_, "[ZolmarTextOut]\r\nKeisen=2\r\nMondai= 2 \r\n");
    CImageDialog dialog(nullptr, kKindZolmar, settings_);
    QCOMPARE(CheckedCaptions(dialog)[1], QStringLiteral("あり"));
    QCOMPARE(CheckedCaptions(dialog)[4], QStringLiteral("問題のみ出力"));
    QCOMPARE(dialog.optionBits(), 0x01u | 0x02u | 0x10u);
    Button(dialog, 1)->click();
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(ReadSetting(setting::kZolmarOutKeisen, settings_), 1);
    QCOMPARE(ReadSetting(setting::kZolmarOutMondai, settings_), 1);
  }

  void fullWidthRecaptionsBlanksGreysZeroInsertionAndRedraws() {
    CImageDialog dialog(nullptr, kKindZolmar, settings_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAbstractButton* zenkaku = Button(dialog, 172);
    QTest::mouseClick(zenkaku, Qt::LeftButton, {}, zenkaku->rect().center());
    QCOMPARE(CheckedCaptions(dialog)[0], QStringLiteral("全角"));
    QCOMPARE(Text(dialog, 166), QStringLiteral("空白出力:"));
    QCOMPARE(Text(dialog, 175), QStringLiteral("'　'出力"));
    QCOMPARE(Text(dialog, 176), QStringLiteral("'０'出力"));
    QVERIFY(!Button(dialog, 177)->isEnabled());
    QVERIFY(!Button(dialog, 178)->isEnabled());
    QVERIFY(Button(dialog, 178)->isChecked());  // greyed, not cleared
    QCOMPARE(Text(dialog, 167), QStringLiteral("'0'挿入:"));  // labels stay
    QCOMPARE(Text(dialog, 151), QStringLiteral("３１２５０４７８６"));

    QAbstractButton* hankaku = Button(dialog, 171);
    QTest::mouseClick(hankaku, Qt::LeftButton, {}, hankaku->rect().center());
    QCOMPARE(Text(dialog, 175), QStringLiteral("' '出力"));
    QCOMPARE(Text(dialog, 176), QStringLiteral("'0'出力"));
    QVERIFY(Button(dialog, 177)->isEnabled());
    QVERIFY(Button(dialog, 178)->isEnabled());
    QCOMPARE(Text(dialog, 151), QStringLiteral("312504786"));
  }

  void nukaNukaFullWidthRecaptionsBlanksAndMarks() {
    CImageDialog dialog(nullptr, kKindNukaNuka, settings_);
    ClickAndCheck(dialog, 172);
    QCOMPARE(Text(dialog, 175), QStringLiteral("'　'出力"));
    QCOMPARE(Text(dialog, 176), QStringLiteral("'０'出力"));
    QCOMPARE(Text(dialog, 168), QStringLiteral("ｶﾍﾞ/点出力:"));
    QCOMPARE(Text(dialog, 179), QStringLiteral("'■/・'出力"));
    QCOMPARE(Text(dialog, 180), QStringLiteral("'０'出力"));
    QCOMPARE(Text(dialog, 151), QStringLiteral("■１■■■■■■２０"));
  }

  void problemOnlyGreysTheDependentPair_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("problemOnly");
    QTest::addColumn<int>("dependent");
    QTest::newRow("zolmar digit distinction") << 1 << 179 << 181;
    QTest::newRow("nukanuka wall and dot marks") << 2 << 177 << 179;
  }
  void problemOnlyGreysTheDependentPair() {
    QFETCH(int, kind);
    QFETCH(int, problemOnly);
    QFETCH(int, dependent);
    CImageDialog dialog(nullptr, static_cast<PuzzleKind>(kind), settings_);
    QVERIFY(Button(dialog, dependent)->isEnabled());
    ClickAndCheck(dialog, problemOnly);
    QCOMPARE(Text(dialog, problemOnly), QStringLiteral("問題のみ出力"));
    QVERIFY(!Button(dialog, dependent)->isEnabled());
    QVERIFY(!Button(dialog, dependent + 1)->isEnabled());
    ClickAndCheck(dialog, problemOnly + 1);  // "全て出力"
    QVERIFY(Button(dialog, dependent)->isEnabled());
    QVERIFY(Button(dialog, dependent + 1)->isEnabled());
  }

  void aGreyedPairIsStillStoredOnOk_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("greyed");
    QTest::newRow("zolmar '0' inserted, then full width") << 1 << QList<int>{177, 172} << 177;
    QTest::newRow("nukanuka walls as '0', then problem only") << 2 << QList<int>{180, 177}
                                                              << 180;
  }
  void aGreyedPairIsStillStoredOnOk() {
    QFETCH(int, kind);
    QFETCH(QList<int>, clicks);
    QFETCH(int, greyed);
    CImageDialog dialog(nullptr, static_cast<PuzzleKind>(kind), settings_);
    for (int id : clicks) ClickAndCheck(dialog, id);
    QVERIFY(!Button(dialog, greyed)->isEnabled());
    QVERIFY(Button(dialog, greyed)->isChecked());
    Button(dialog, 1)->click();
    QCOMPARE(dialog.result(), 1);
    if (kind == 1) {
      QCOMPARE(ReadSetting(setting::kZolmarOutHankaku, settings_), 0);
      QCOMPARE(ReadSetting(setting::kZolmarOutZero, settings_), 1);
    } else {
      QCOMPARE(ReadSetting(setting::kNukaNukaOutMondai, settings_), 1);
      QCOMPARE(ReadSetting(setting::kNukaNukaOutKabe, settings_), 0);
    }
  }

  // OK on a file that lacks the kind's keys adds them in table order, each as
  // "0" or "1", and leaves every other section alone.
  void okStoresTheKindsKeysInTableOrderOnly_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    QTest::newRow("zolmar") << 1
                            << "[ZolmarTextOut]\r\nHankaku=1\r\nKeisen=1\r\nKuuhaku=0\r\n"
                               "Zero=0\r\nMondai=0\r\nSuuji=0\r\n";
    QTest::newRow("neither is nukanuka")
        << 0 << "[NukaNukaTextOut]\r\nHankaku=1\r\nKeisen=1\r\nKuuhaku=0\r\nMondai=0\r\n"
                "Kabe=1\r\n";
  }
  void okStoresTheKindsKeysInTableOrderOnly() {
    QFETCH(int, kind);
    QFETCH(QString, stored);
    const std::string before = "; mine\r\n[System]\r\nSame=1\r\n";
    WriteText(settings_, before);
    CImageDialog dialog(nullptr, static_cast<PuzzleKind>(kind), settings_);
    ClickAndCheck(dialog, 173);  // "あり"
    Button(dialog, 1)->click();
    const std::string after = ReadText(settings_);
    QCOMPARE(after.substr(0, before.size()), before);
    // Whatever separates the sections, the kind's keys follow in table order.
    QString added = QString::fromStdString(after.substr(before.size())).trimmed() + "\r\n";
    QCOMPARE(added, stored);
  }

  void okWithoutAFileCreatesItWithEveryDefaultFirst() {
    CImageDialog dialog(nullptr, kKindNukaNuka, settings_);
    ClickAndCheck(dialog, 172);  // "全角"
    Button(dialog, 1)->click();
    QVERIFY(zeb::test::Exists(settings_));
    for (const SettingKey& key : kAllSettings) {
      const bool mine = key.section == setting::kNukaNukaOutHankaku.section &&
                        key.key == setting::kNukaNukaOutHankaku.key;
      QCOMPARE(ReadSetting(key, settings_), mine ? 0 : key.defaultValue);
    }
  }

  void cancelLeavesTheFileByteForByte_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "button";
    QTest::newRow("escape key") << "escape";
    QTest::newRow("window closed") << "close";
  }
  void cancelLeavesTheFileByteForByte() {
    QFETCH(QString, how);
    WriteText(settings_, "[ZolmarTextOut]\nKeisen=2\n; a note\n[Other]\nx=y\n");
    const auto before = ReadBytes(settings_);
    CImageDialog dialog(nullptr, kKindZolmar, settings_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ClickAndCheck(dialog, 172);
    ClickAndCheck(dialog, 174);
    if (how == "button") Button(dialog, 2)->click();
    if (how == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
    if (how == "close") dialog.close();
    QCOMPARE(dialog.result(), 0);
    QVERIFY(!dialog.isVisible());
    QVERIFY(ReadBytes(settings_) == before);
  }

  void cancelWithoutAFileCreatesNone() {
    CImageDialog dialog(nullptr, kKindZolmar, settings_);
    ClickAndCheck(dialog, 173);
    Button(dialog, 2)->click();
    QVERIFY(!zeb::test::Exists(settings_));
  }

  void ruledLinesOffEmptiesTheLastFourFields() {
    CImageDialog dialog(nullptr, kKindZolmar, settings_);
    ClickAndCheck(dialog, 173);  // "あり"
    for (const QString& line : PreviewLines(dialog)) QVERIFY(!line.isEmpty());
    ClickAndCheck(dialog, 174);  // "なし"
    const QStringList lines = PreviewLines(dialog);
    QCOMPARE(lines.mid(8), (QStringList{"741239508", "", "", "", ""}));
  }

  // Every click rebuilds the options from the checks alone: the preview never
  // mixes two states, whatever the order of the clicks.
  void everyClickShowsTheCheckedOptions() {
    CImageDialog dialog(nullptr, kKindZolmar, settings_);
    for (int id : {172, 173, 175, 181, 179, 171, 177, 180, 174}) ClickAndCheck(dialog, id);
    // Half-width, no rules, blank as space, '0' inserted, all, distinguished.
    QCOMPARE(dialog.optionBits(), 0x01u | 0x04u | 0x08u | 0x20u);
    QCOMPARE(Text(dialog, 151), QStringLiteral("030A0205  04070H06"));
  }

  void arrowKeysMoveTheCheckAndRedraw() {
    CImageDialog dialog(nullptr, kKindZolmar, settings_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Button(dialog, 171)->setFocus();
    QTest::keyClick(Button(dialog, 171), Qt::Key_Down);
    QVERIFY(Button(dialog, 172)->isChecked());
    QCOMPARE(Text(dialog, 151), QStringLiteral("３１２５０４７８６"));
  }

  void previewColumnsLineUp() {
    CImageDialog dialog(nullptr, kKindNukaNuka, settings_);
    ClickAndCheck(dialog, 172);  // full width
    ClickAndCheck(dialog, 173);  // ruled: the widest lines of any preview
    auto* field = DialogItemAs<QLabel>(dialog, 151);
    QCOMPARE(QFontInfo(field->font()).family(), QStringLiteral("IPAGothic"));
    const QFontMetrics metrics(field->font());
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("＋")),
             2 * metrics.horizontalAdvance(QStringLiteral("+")));
    QVERIFY(metrics.horizontalAdvance(field->text()) <= field->width());
    for (int id = 152; id <= 163; ++id) {
      QCOMPARE(DialogItemAs<QLabel>(dialog, id)->font(), field->font());
    }
  }

  void runReturnsWhetherOkWasChosen_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("result");
    QTest::newRow("ok") << 1 << true;
    QTest::newRow("cancel") << 2 << false;
  }
  void runReturnsWhetherOkWasChosen() {
    QFETCH(int, button);
    QFETCH(bool, result);
    std::string path = kSettingsFileName;  // as before start-up resolved it
    QTimer::singleShot(0, [button] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        DialogItemAs<QAbstractButton>(*dialog, button)->click();
      }
    });
    // Should the click not close it, the test fails instead of waiting forever.
    QTimer::singleShot(5000, [] {
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    QCOMPARE(RunOutputImageDialog(nullptr, kKindZolmar, path), result);
    // OK created the file in the current directory and completed the path.
    QCOMPARE(path, result ? settings_ : std::string(kSettingsFileName));
    QCOMPARE(zeb::test::Exists(settings_), result);
  }
};

QTEST_MAIN(ImageDialogTest)
#include "image_dialog_test.moc"
