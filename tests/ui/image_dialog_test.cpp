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

#include "assistive.h"
#include "kinds/kinds_settings.h"
#include "nukanuka/nukanuka_description.h"
#include "nukanuka/nukanuka_settings.h"
#include "settings/settings.h"
#include "platform/posix_file_system.h"
#include "test_context.h"
#include "qt_scoped_env.h"
#include "test_files.h"
#include "ui/image/cimage_dialog.h"
#include "ui/image/image_dialog.h"
#include "zolmar/zolmar_description.h"
#include "zolmar/zolmar_settings.h"

using namespace zeb;

namespace {
// One real file system serves all the tests; they stay apart because init gives each a directory
// of its own.
PosixFileSystem disk;
}  // namespace
using zeb::test::ReadBytes;
using zeb::test::ReadText;
using zeb::test::WriteText;

namespace {

// The controls by name: "groupNLabel", "groupNSet", "groupNClear",
// "previewN", "ok", "cancel".
QString Text(const QWidget& dialog, const QString& name) {
  // Labels are tried before buttons. An unknown name gives a marker text instead of a null
  // pointer, so a failed comparison shows which control was missing.
  if (auto* label = dialog.findChild<QLabel*>(name)) return label->text();
  if (auto* button = dialog.findChild<QAbstractButton*>(name)) return button->text();
  return QStringLiteral("<no control %1>").arg(name);
}

// A missing button ends the whole test program through qFatal, which is why callers use the result
// without a null check.
QAbstractButton* Button(const QWidget& dialog, const QString& name) {
  auto* button = dialog.findChild<QAbstractButton*>(name);
  if (!button) qFatal("no button %s", qPrintable(name));
  return button;
}

// For example, group 3 with "Set" gives "group3Set".
QString Group(int group, const char* part) { return QStringLiteral("group%1%2").arg(group).arg(part); }

// The caption of the checked button of each of the seven pairs ("" for none).
QStringList CheckedCaptions(const QWidget& dialog) {
  // The entry at index i belongs to group i + 1, so index 4 is group 5. Were both buttons of a
  // pair checked, the Clear caption would be reported.
  QStringList captions;
  for (int g = 1; g <= CImageDialog::kGroupCount; ++g) {
    QString caption;
    for (const QString& button : {Group(g, "Set"), Group(g, "Clear")}) {
      if (Button(dialog, button)->isChecked()) caption = Text(dialog, button);
    }
    captions << caption;
  }
  return captions;
}

QStringList GroupLabels(const QWidget& dialog) {
  QStringList labels;
  for (int g = 1; g <= CImageDialog::kGroupCount; ++g) labels << Text(dialog, Group(g, "Label"));
  return labels;
}

// Field k lands at index k - 1, and unused fields stay in the list as empty strings, so it has 13
// entries whatever the options.
QStringList PreviewLines(const QWidget& dialog) {
  QStringList lines;
  for (int k = 1; k <= 13; ++k) lines << Text(dialog, QStringLiteral("preview%1").arg(k));
  return lines;
}

// The number of pairs a user can see, counted from group 1; -1 when a pair
// shows only one of its buttons.
int VisiblePairs(const QWidget& dialog) {
  // Asks isHidden rather than isVisible because many tests never show the dialog: its children are
  // not visible then, but only those hidden on purpose count as hidden.
  int pairs = 0;
  for (int g = 1; g <= CImageDialog::kGroupCount; ++g) {
    const bool first = !Button(dialog, Group(g, "Set"))->isHidden();
    if (first != !Button(dialog, Group(g, "Clear"))->isHidden()) return -1;
    if (first) ++pairs;
  }
  return pairs;
}

}  // namespace

class ImageDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<zeb::test::TempDir> dir_;
  std::unique_ptr<zeb::test::QtScopedEnv> home_, config_, path_;
  std::unique_ptr<zeb::test::ScopedCurrentDir> cwd_;
  std::string settings_;

  // The enabled check comes first because click() does nothing on a disabled button. Clicking a
  // button that is already checked passes too. A failed QVERIFY leaves only this helper; the test
  // is marked failed but its body runs on. Not for OK or Cancel, which do not stay checked.
  void ClickAndCheck(QWidget& dialog, const QString& name) {
    QAbstractButton* button = Button(dialog, name);
    QVERIFY(button->isEnabled());
    button->click();
    QVERIFY(button->isChecked());
  }

 private slots:
  // Qt Test calls init before and cleanup after each test function, once for each data row, so no
  // row sees another's settings file.
  void init() {
    dir_ = std::make_unique<zeb::test::TempDir>();
    // Nothing of the user's own settings may take part.
    home_ = std::make_unique<zeb::test::QtScopedEnv>("HOME", dir_->path().c_str());
    config_ = std::make_unique<zeb::test::QtScopedEnv>("XDG_CONFIG_HOME",
                                                     dir_->File("config").c_str());
    // Nothing creates this bin folder, so a lookup through PATH finds no program.
    path_ = std::make_unique<zeb::test::QtScopedEnv>("PATH", dir_->File("bin").c_str());
    cwd_ = std::make_unique<zeb::test::ScopedCurrentDir>(dir_->path());
    // Only a path so far. The tests that start without a settings file depend on nothing being
    // written here.
    settings_ = dir_->File("zebconv.ini");
  }
  // Undoes init in reverse order, the directory last, because the others were set up from its
  // path.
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
    // Position i describes group i + 1, and the unused groups are empty strings, since the lists
    // are compared with all seven groups. The same option can sit in different groups: the problem
    // output is group 5 here and group 4 for NukaNuka.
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
    CImageDialog dialog(nullptr, disk, static_cast<PuzzleKind>(kind), settings_);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("テキスト出力イメージ"));
    QCOMPARE(GroupLabels(dialog), labels);
    QCOMPARE(CheckedCaptions(dialog), checked);
    // Group 7 never shows, group 6 only for ZOLMAR; the hidden ones say nothing.
    QCOMPARE(VisiblePairs(dialog), pairs);
    // For ZOLMAR this covers group 7 alone, for NukaNuka groups 6 and 7.
    for (int g = pairs + 1; g <= CImageDialog::kGroupCount; ++g) {
      QCOMPARE(Text(dialog, Group(g, "Set")), QString());
      QCOMPARE(Text(dialog, Group(g, "Clear")), QString());
    }
    QCOMPARE(Text(dialog, "preview1"), firstLine);
    // Ruled lines are off by default, so the nine grid lines leave the last fields empty.
    QCOMPARE(Text(dialog, "preview13"), QString());
    // Opening reads; it never creates the file.
    QVERIFY(!zeb::test::Exists(settings_));
  }

  void aValueOfTwoReadsAsSetAndIsStoredAsOne() {
    // Both a bare 2 and a 2 with spaces around it must count as set.
    WriteText(settings_, "[ZolmarTextOut]\r\nKeisen=2\r\nMondai= 2 \r\n");
    CImageDialog dialog(nullptr, disk, kKindZolmar, settings_);
    QCOMPARE(CheckedCaptions(dialog)[1], QStringLiteral("あり"));
    QCOMPARE(CheckedCaptions(dialog)[4], QStringLiteral("問題のみ出力"));
    // Half width from its default, plus the two options read from the file: ruled lines and
    // problem only.
    QCOMPARE(dialog.optionBits(), 0x01u | 0x02u | 0x10u);
    Button(dialog, "ok")->click();
    // The dialog's result is 1 after OK and 0 after each way of cancelling.
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(test::StoredSetting(setting::kZolmarOutKeisen, settings_), 1);
    QCOMPARE(test::StoredSetting(setting::kZolmarOutMondai, settings_), 1);
  }

  void fullWidthRecaptionsBlanksGreysZeroInsertionAndRedraws() {
    CImageDialog dialog(nullptr, disk, kKindZolmar, settings_);
    dialog.show();
    // Simulated mouse events need a window that is really on screen; tests that call click() on a
    // button do without.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAbstractButton* zenkaku = Button(dialog, "group1Clear");
    QTest::mouseClick(zenkaku, Qt::LeftButton, {}, zenkaku->rect().center());
    QCOMPARE(CheckedCaptions(dialog)[0], QStringLiteral("全角"));
    QCOMPARE(Text(dialog, "group3Label"), QStringLiteral("空白出力:"));
    // The width option rewrites the captions of group 3, so they show the characters that will be
    // written: full-width ones now, half-width ones again after the switch back.
    QCOMPARE(Text(dialog, "group3Set"), QStringLiteral("'　'出力"));
    QCOMPARE(Text(dialog, "group3Clear"), QStringLiteral("'０'出力"));
    QVERIFY(!Button(dialog, "group4Set")->isEnabled());
    QVERIFY(!Button(dialog, "group4Clear")->isEnabled());
    QVERIFY(Button(dialog, "group4Clear")->isChecked());  // greyed, not cleared
    QCOMPARE(Text(dialog, "group4Label"), QStringLiteral("'0'挿入:"));  // labels stay
    QCOMPARE(Text(dialog, "preview1"), QStringLiteral("３１２５０４７８６"));

    QAbstractButton* hankaku = Button(dialog, "group1Set");
    QTest::mouseClick(hankaku, Qt::LeftButton, {}, hankaku->rect().center());
    QCOMPARE(Text(dialog, "group3Set"), QStringLiteral("' '出力"));
    QCOMPARE(Text(dialog, "group3Clear"), QStringLiteral("'0'出力"));
    // Going back to half width has to enable the pair again, not just restore the captions.
    QVERIFY(Button(dialog, "group4Set")->isEnabled());
    QVERIFY(Button(dialog, "group4Clear")->isEnabled());
    QCOMPARE(Text(dialog, "preview1"), QStringLiteral("312504786"));
  }

  void nukaNukaFullWidthRecaptionsBlanksAndMarks() {
    CImageDialog dialog(nullptr, disk, kKindNukaNuka, settings_);
    ClickAndCheck(dialog, "group1Clear");
    QCOMPARE(Text(dialog, "group3Set"), QStringLiteral("'　'出力"));
    QCOMPARE(Text(dialog, "group3Clear"), QStringLiteral("'０'出力"));
    QCOMPARE(Text(dialog, "group5Label"), QStringLiteral("ｶﾍﾞ/点出力:"));
    QCOMPARE(Text(dialog, "group5Set"), QStringLiteral("'■/・'出力"));
    QCOMPARE(Text(dialog, "group5Clear"), QStringLiteral("'０'出力"));
    // The same line as the default #1######20, with each wall mark and digit replaced by its
    // full-width form.
    QCOMPARE(Text(dialog, "preview1"), QStringLiteral("■１■■■■■■２０"));
  }

  // The groups differ by kind, but in both the pair that is greyed directly follows the problem
  // output.
  void problemOnlyGreysTheDependentPair_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("problemOnly");  // the group of the option
    QTest::addColumn<int>("dependent");    // the group it greys
    QTest::newRow("zolmar digit distinction") << 1 << 5 << 6;
    QTest::newRow("nukanuka wall and dot marks") << 2 << 4 << 5;
  }
  void problemOnlyGreysTheDependentPair() {
    QFETCH(int, kind);
    QFETCH(int, problemOnly);
    QFETCH(int, dependent);
    CImageDialog dialog(nullptr, disk, static_cast<PuzzleKind>(kind), settings_);
    QVERIFY(Button(dialog, Group(dependent, "Set"))->isEnabled());
    ClickAndCheck(dialog, Group(problemOnly, "Set"));
    // Confirms that the group number in the row really belongs to the problem output before the
    // greying is judged.
    QCOMPARE(Text(dialog, Group(problemOnly, "Set")), QStringLiteral("問題のみ出力"));
    QVERIFY(!Button(dialog, Group(dependent, "Set"))->isEnabled());
    QVERIFY(!Button(dialog, Group(dependent, "Clear"))->isEnabled());
    ClickAndCheck(dialog, Group(problemOnly, "Clear"));  // "全て出力"
    QVERIFY(Button(dialog, Group(dependent, "Set"))->isEnabled());
    QVERIFY(Button(dialog, Group(dependent, "Clear"))->isEnabled());
  }

  // The order of the clicks matters: the pair to be greyed is changed first, because ClickAndCheck
  // refuses a disabled button.
  void aGreyedPairIsStillStoredOnOk_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("greyed");
    QTest::newRow("zolmar '0' inserted, then full width")
        << 1 << QStringList{"group4Set", "group1Clear"} << "group4Set";
    QTest::newRow("nukanuka walls as '0', then problem only")
        << 2 << QStringList{"group5Clear", "group4Set"} << "group5Clear";
  }
  void aGreyedPairIsStillStoredOnOk() {
    QFETCH(int, kind);
    QFETCH(QStringList, clicks);
    QFETCH(QString, greyed);
    CImageDialog dialog(nullptr, disk, static_cast<PuzzleKind>(kind), settings_);
    for (const QString& name : clicks) ClickAndCheck(dialog, name);
    QVERIFY(!Button(dialog, greyed)->isEnabled());
    // Greying must keep the choice, since OK stores the check and does not ask whether the button
    // is enabled.
    QVERIFY(Button(dialog, greyed)->isChecked());
    Button(dialog, "ok")->click();
    QCOMPARE(dialog.result(), 1);
    if (kind == 1) {
      // Full width is stored as 0 and the greyed '0' insertion still as 1, although the latter has
      // no effect on full-width output.
      QCOMPARE(test::StoredSetting(setting::kZolmarOutHankaku, settings_), 0);
      QCOMPARE(test::StoredSetting(setting::kZolmarOutZero, settings_), 1);
    } else {
      QCOMPARE(test::StoredSetting(setting::kNukaNukaOutMondai, settings_), 1);
      QCOMPARE(test::StoredSetting(setting::kNukaNukaOutKabe, settings_), 0);
    }
  }

  // OK on a file that lacks the kind's keys adds them in table order, each as
  // "0" or "1", and leaves every other section alone.
  void okStoresTheKindsKeysInTableOrderOnly_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    // Keisen is 1 because the test switches ruled lines on; the other values are the defaults.
    QTest::newRow("zolmar") << 1
                            << "[ZolmarTextOut]\r\nHankaku=1\r\nKeisen=1\r\nKuuhaku=0\r\n"
                               "Zero=0\r\nMondai=0\r\nSuuji=0\r\n";
    // Kind 0 falls back to the NukaNuka dialog, so its section is the one written.
    QTest::newRow("neither is nukanuka")
        << 0 << "[NukaNukaTextOut]\r\nHankaku=1\r\nKeisen=1\r\nKuuhaku=0\r\nMondai=0\r\n"
                "Kabe=1\r\n";
  }
  void okStoresTheKindsKeysInTableOrderOnly() {
    QFETCH(int, kind);
    QFETCH(QString, stored);
    // A comment and a section of another purpose: OK has to leave both exactly as they were, at
    // the start of the file.
    const std::string before = "; mine\r\n[System]\r\nSame=1\r\n";
    WriteText(settings_, before);
    CImageDialog dialog(nullptr, disk, static_cast<PuzzleKind>(kind), settings_);
    ClickAndCheck(dialog, "group2Set");  // "あり"
    Button(dialog, "ok")->click();
    const std::string after = ReadText(settings_);
    QCOMPARE(after.substr(0, before.size()), before);
    // Whatever separates the sections, the kind's keys follow in table order.
    QString added = QString::fromStdString(after.substr(before.size())).trimmed() + "\r\n";
    QCOMPARE(added, stored);
  }

  void okWithoutAFileCreatesItWithEveryDefaultFirst() {
    CImageDialog dialog(nullptr, disk, kKindNukaNuka, settings_);
    ClickAndCheck(dialog, "group1Clear");  // "全角"
    Button(dialog, "ok")->click();
    QVERIFY(zeb::test::Exists(settings_));
    // Creating the file writes the defaults of all settings, not only this dialog's. That differs
    // from OK on an existing file, which adds just the kind's own keys.
    for (const SettingKey& key : AllSettings()) {
      // Section and key are both compared because the two kinds share key names: Hankaku occurs in
      // either section, and only the NukaNuka one was changed.
      const bool mine = key.section == setting::kNukaNukaOutHankaku.section &&
                        key.key == setting::kNukaNukaOutHankaku.key;
      QCOMPARE(test::StoredSetting(key, settings_), mine ? 0 : key.defaultValue);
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
    // Holds what a rewrite would be likely to alter: bare line feeds, a 2 that would be stored as
    // 1, a note and an unknown section.
    WriteText(settings_, "[ZolmarTextOut]\nKeisen=2\n; a note\n[Other]\nx=y\n");
    const auto before = ReadBytes(settings_);
    CImageDialog dialog(nullptr, disk, kKindZolmar, settings_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ClickAndCheck(dialog, "group1Clear");
    // The 2 in the file reads as ruled lines on, so this click makes the dialog differ from the
    // file and gives Cancel something to discard.
    ClickAndCheck(dialog, "group2Clear");
    if (how == "button") Button(dialog, "cancel")->click();
    if (how == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
    if (how == "close") dialog.close();
    QCOMPARE(dialog.result(), 0);
    QVERIFY(!dialog.isVisible());
    // Bytes are compared rather than settings, so a changed line end would be noticed too.
    QVERIFY(ReadBytes(settings_) == before);
  }

  void cancelWithoutAFileCreatesNone() {
    CImageDialog dialog(nullptr, disk, kKindZolmar, settings_);
    ClickAndCheck(dialog, "group2Set");
    Button(dialog, "cancel")->click();
    QVERIFY(!zeb::test::Exists(settings_));
  }

  void ruledLinesOffEmptiesTheLastFourFields() {
    CImageDialog dialog(nullptr, disk, kKindZolmar, settings_);
    ClickAndCheck(dialog, "group2Set");  // "あり"
    for (const QString& line : PreviewLines(dialog)) QVERIFY(!line.isEmpty());
    ClickAndCheck(dialog, "group2Clear");  // "なし"
    const QStringList lines = PreviewLines(dialog);
    // Index 8 is field 9, the last grid line. Ruled output fills 13 fields, nine grid lines and
    // four rules; without rules, fields 10 to 13 must be emptied instead of keeping old text.
    QCOMPARE(lines.mid(8), (QStringList{"741239508", "", "", "", ""}));
  }

  // Every click rebuilds the options from the checks alone: the preview never
  // mixes two states, whatever the order of the clicks.
  void everyClickShowsTheCheckedOptions() {
    CImageDialog dialog(nullptr, disk, kKindZolmar, settings_);
    // The order avoids disabled buttons: group 6 is set before problem only greys it, and half
    // width returns before group 4 is set. Where a group is clicked twice, the later click counts.
    for (const char* name : {"group1Clear", "group2Set", "group3Set", "group6Set", "group5Set",
                             "group1Set", "group4Set", "group5Clear", "group2Clear"})
      ClickAndCheck(dialog, name);
    // Half-width, no rules, blank as space, '0' inserted, all, distinguished.
    QCOMPARE(dialog.optionBits(), 0x01u | 0x04u | 0x08u | 0x20u);
    QCOMPARE(Text(dialog, "preview1"), QStringLiteral("030A0205  04070H06"));
  }

  // A screen reader reads each pair as radio buttons and checks one through
  // its accessible action: the preview and OK follow it as they follow a click.
  void assistiveToolsSeeAndCheckRadioButtons() {
    CImageDialog dialog(nullptr, disk, kKindZolmar, settings_);
    // Goes through all seven groups, including the hidden ones, whose buttons must have the same
    // role.
    for (int g = 1; g <= CImageDialog::kGroupCount; ++g) {
      for (const char* part : {"Set", "Clear"})
        QCOMPARE(test::AccessibleRole(*Button(dialog, Group(g, part))), QAccessible::RadioButton);
    }
    QVERIFY(test::ToggleAsAssistiveTool(*Button(dialog, "group1Clear")));
    QVERIFY(Button(dialog, "group1Clear")->isChecked());
    // Checking one button through the accessible action must also clear its partner, as a click
    // does.
    QVERIFY(!Button(dialog, "group1Set")->isChecked());
    QCOMPARE(Text(dialog, "preview1"), QStringLiteral("３１２５０４７８６"));
    Button(dialog, "ok")->click();
    // No overrides are passed, and half width is the default, so a 0 can only come from what OK
    // stored.
    QCOMPARE(ReadSetting(disk, SettingOverrides{}, setting::kZolmarOutHankaku, settings_), 0);
  }

  void arrowKeysMoveTheCheckAndRedraw() {
    CImageDialog dialog(nullptr, disk, kKindZolmar, settings_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The arrow key acts from the focused radio button: Down moves to the other button of the pair
    // and checks it, with no click involved.
    Button(dialog, "group1Set")->setFocus();
    QTest::keyClick(Button(dialog, "group1Set"), Qt::Key_Down);
    QVERIFY(Button(dialog, "group1Clear")->isChecked());
    QCOMPARE(Text(dialog, "preview1"), QStringLiteral("３１２５０４７８６"));
  }

  void previewColumnsLineUp() {
    CImageDialog dialog(nullptr, disk, kKindNukaNuka, settings_);
    ClickAndCheck(dialog, "group1Clear");  // full width
    ClickAndCheck(dialog, "group2Set");  // ruled: the widest lines of any preview
    auto* field = dialog.findChild<QLabel*>("preview1");
    // QFontInfo reports the font actually in use, not the one requested, so this fails where
    // IPAGothic is not installed.
    QCOMPARE(QFontInfo(field->font()).family(), QStringLiteral("IPAGothic"));
    const QFontMetrics metrics(field->font());
    // A full-width character has to be exactly two half-width ones wide; otherwise lines that mix
    // them would drift out of their columns.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("＋")),
             2 * metrics.horizontalAdvance(QStringLiteral("+")));
    // Tested with the widest text, so narrower previews fit the field as well.
    QVERIFY(metrics.horizontalAdvance(field->text()) <= field->width());
    // A different font in just one field would put that line out of step with the others.
    for (int k = 2; k <= 13; ++k) {
      QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("preview%1").arg(k))->font(), field->font());
    }
  }

  void runReturnsWhetherOkWasChosen_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("result");
    QTest::newRow("ok") << "ok" << true;
    QTest::newRow("cancel") << "cancel" << false;
  }
  void runReturnsWhetherOkWasChosen() {
    QFETCH(QString, button);
    QFETCH(bool, result);
    // A bare file name, resolved against the temporary current directory that init set.
    std::string path = kSettingsFileName;  // as before start-up resolved it
    // Queued before the call below because that call blocks in the dialog's own event loop, which
    // is where the timer fires and finds the modal dialog.
    QTimer::singleShot(0, [button] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        Button(*dialog, button)->click();
      }
    });
    // Should the click not close it, the test fails instead of waiting forever.
    QTimer::singleShot(5000, [] {
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    QCOMPARE(RunOutputImageDialog(nullptr, disk, kKindZolmar, path), result);
    // OK created the file in the current directory and completed the path.
    QCOMPARE(path, result ? settings_ : std::string(kSettingsFileName));
    QCOMPARE(zeb::test::Exists(settings_), result);
  }
};

// Widgets need a full QApplication, which this main creates before running the tests.
QTEST_MAIN(ImageDialogTest)
#include "image_dialog_test.moc"
