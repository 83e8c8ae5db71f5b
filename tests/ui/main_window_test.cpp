// The main window driven through its real widgets: the panes, the type lists,
// the check boxes, the name checks and the conversions.
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTimer>
#include <QInputMethodEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "nukanuka/nukanuka_settings.h"
#include "platform/ini_file.h"
#include "platform/shift_jis.h"
#include "settings/settings.h"
#include "test_context.h"
#include "test_files.h"
#include "assistive.h"
#include "window_sandbox.h"
#include "ui/help_window.h"
#include "ui/main_dialog.h"
#include "zolmar/zolmar_runs.h"
#include "zolmar/zolmar_settings.h"

using namespace zeb;
using zeb::test::TempDir;

namespace {

using Sandbox = zeb::test::WindowSandbox;

// Message texts reach the recording services in Shift-JIS. QString::fromStdString expects UTF-8,
// so the bytes are converted first; without that step Japanese text would compare as garbage.
QString Utf8(const std::string& sjis) { return QString::fromStdString(SjisToUtf8(sjis)); }

// The way back, for comparing a recorded string byte for byte with a literal of this source, which
// is in UTF-8.
std::string Sjis(const char* utf8) { return Utf8ToSjis(utf8); }

}  // namespace

// Tests act on widgets looked up by object name and judge the result by list entries, labels, the
// settings file, the files written and the messages recorded. Qt Test calls init and cleanup
// around each test function and each data row, so no state passes from one to the next. A test
// that expects a question to be answered Yes queues the answers in services().answers before the
// click that asks it.
class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Sandbox> box_;
  // Built on the context inside box_, so the window has to go first. Declaring it after box_ gives
  // that order in the destructor too, should cleanup not have run.
  std::unique_ptr<CMainDialog> window_;

  // Messages, beeps and queued answers belong to the sandbox, not to the window: they survive
  // openWindow and start afresh with the next test.
  RecordingServices& services() { return box_->recording.services; }
  // Returned as a copy, so a test can keep the starting directory while it navigates. The root
  // directory comes back as an empty string; appending "/" and a name still gives a proper path.
  std::string dataDir() const { return window_->DirectoryRecord(CMainDialog::PaneId::kData); }
  std::string textDir() const { return window_->DirectoryRecord(CMainDialog::PaneId::kText); }

  // Finds a descendant of the window at whatever depth, by type and object name. A missing control
  // ends the whole test program through qFatal, which is why callers use the result without a null
  // check.
  template <typename T>
  T* item(const QString& name) {
    T* control = window_->findChild<T*>(name);
    if (!control) qFatal("no control %s", qPrintable(name));
    return control;
  }
  QListWidget* list(const QString& name) { return item<QListWidget>(name); }
  // The texts in the order shown, with directories and drives in their brackets, so that comparing
  // the whole list checks the sorting as well as the contents.
  QStringList entries(const QString& id) {
    QStringList texts;
    for (int i = 0; i < list(id)->count(); ++i) texts << list(id)->item(i)->text();
    return texts;
  }
  QString label(const QString& id) { return item<QLabel>(id)->text(); }
  QString field(const QString& id) { return item<QLineEdit>(id)->text(); }

  // Also used in the middle of a test to start the window again on the same sandbox. The new
  // window is constructed before the assignment destroys the old one. References taken from the
  // old window end here.
  void openWindow() {
    window_ = std::make_unique<CMainDialog>(box_->recording.context);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // A click on the entry with `text`, as the user makes it.
  void click(const QString& listId, const QString& text, bool twice = false) {
    QListWidget* l = list(listId);
    const auto found = l->findItems(text, Qt::MatchExactly);
    // A failed QVERIFY2 returns from this helper alone. The failure is recorded, but the calling
    // test carries on with its next statement.
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // visualItemRect gives viewport coordinates. An entry scrolled out of view would have its
    // centre outside the viewport, and the click would miss it.
    l->scrollToItem(found.first());
    const QPoint at = l->visualItemRect(found.first()).center();
    if (twice) {
      // The single click comes first, as with a real mouse, so the entry is already selected when
      // the double click arrives.
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    } else {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    }
  }
  // The click makes the entry current, and for a file it also fills the name field. keyClick then
  // sends both press and release to the list, as the window requires before it acts on Enter.
  void pressEnter(const QString& listId, const QString& text) {
    click(listId, text);
    QTest::keyClick(list(listId), Qt::Key_Return);
  }
  void chooseType(const QString& typeListId, int index) {
    // Arrow keys make the combo box emit activated, as a user's choice does; setCurrentIndex would
    // not. Going from 0 to 2 takes two presses of Down and passes through type 1. The index must
    // exist in the list: past the last entry Down changes nothing, and the loop would not end.
    QComboBox* combo = item<QComboBox>(typeListId);
    combo->setFocus();
    while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
  }
  void type(const QString& fieldId, const QString& text) {
    QLineEdit* edit = item<QLineEdit>(fieldId);
    // Clearing first makes the text replace what a click or an earlier step left there. With an
    // empty text no key is sent and the field stays empty, which the rows without a name rely on.
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // Japanese text arrives from the input method, not as key presses.
  void compose(const QString& fieldId, const QString& text) {
    QLineEdit* edit = item<QLineEdit>(fieldId);
    edit->clear();
    // Only a commit string is set, as when the user accepts a finished conversion. sendEvent
    // delivers it before returning, so the event may live on the stack.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
  }
  // The last message, in UTF-8.
  QString lastMessage() {
    // Empty when nothing was reported, so a comparison fails with a readable difference instead of
    // reading the back of an empty vector.
    return services().messages.empty() ? QString() : Utf8(services().messages.back().text);
  }
  // The default content serves tests in which the file merely has to exist or be listed.
  void write(const std::string& dir, const std::string& name, const std::string& text = "x") {
    test::WriteText(dir + "/" + name, text);
  }

 private slots:
  void init() {
    // The sandbox comes first because the window is constructed on its recording context. A
    // failure here makes Qt Test skip the test function.
    box_ = std::make_unique<Sandbox>();
    QVERIFY(box_->made);
    openWindow();
  }
  void cleanup() {
    // The reverse of init: the window goes while the context it was given still exists.
    window_.reset();
    box_.reset();
  }

  void startsInTheSettingsFilesDirectory() {
    const std::string settings = window_->settingsPath();
    QCOMPARE(QString::fromStdString(settings),
             QString::fromStdString(std::filesystem::current_path().string() + "/zebconv.ini"));
    // The settings file is there as soon as the window is open, with no option changed yet.
    QVERIFY(test::Exists(settings));
    QCOMPARE(dataDir(), std::filesystem::current_path().string());
    QCOMPARE(textDir(), dataDir());
    QCOMPARE(window_->windowTitle(), QStringLiteral("ぜぶ テキストファイルコンバータ"));
    auto* dataType = item<QComboBox>("dataType");
    QCOMPARE(dataType->count(), 2);
    QCOMPARE(dataType->itemText(0), QStringLiteral("ZOLMAR    (*.zol)"));
    QCOMPARE(dataType->itemText(1), QStringLiteral("ぬかぬか  (*.nuk)"));
    // Counted in Shift-JIS: four kana of two bytes make 8, two spaces 2 and "(*.nuk)" 7, together
    // 17. "ZOLMAR" with its four spaces also takes 10 bytes before the bracket, so both patterns
    // start in the same column of a fixed-width font.
    QCOMPARE(Utf8ToSjis(dataType->itemText(1).toStdString()).size(), size_t{17});
    auto* textType = item<QComboBox>("textType");
    QCOMPARE(textType->count(), 3);
    QCOMPARE(textType->itemText(0), QStringLiteral("全て (*.*)"));
    QCOMPARE(textType->itemText(1), QStringLiteral("ﾃｷｽﾄ (*.txt)"));
    QCOMPARE(textType->itemText(2), QStringLiteral("ﾃｷｽﾄ (*.doc)"));
    QCOMPARE(QApplication::focusWidget(), item<QLineEdit>("dataName"));
  }

  // Files first, then the parent, the subdirectories and the two drives;
  // the data pane shows only the kind's files, in either case.
  void listsFilesDirectoriesAndDrives() {
    // The names cover both cases of the extension, a foreign extension and a dot file whose
    // extension would fit.
    write(dataDir(), "b.zol");
    write(dataDir(), "A.ZOL");
    write(dataDir(), "c.txt");
    write(dataDir(), ".hidden.zol");
    std::filesystem::create_directory(dataDir() + "/sub");
    // Files created on disk do not show up by themselves, so both panes are listed again by hand.
    window_->RefreshDataPane();
    window_->RefreshTextPane();
    // The order puts A.ZOL before b.zol and leaves out c.txt and zebconv.ini, which do not match
    // *.zol. The dot file is missing here and from the text list as well, although that list's
    // pattern is *.*.
    QCOMPARE(entries("dataList"),
             QStringList({"A.ZOL", "b.zol", "[..]", "[sub]", "[-/-]", "[-~-]"}));
    QCOMPARE(entries("textList"), QStringList({"A.ZOL", "b.zol", "c.txt", "zebconv.ini", "[..]",
                                                  "[sub]", "[-/-]", "[-~-]"}));
  }

  // Switches from ZOLMAR to ぬかぬか and back. List, check box and summary must follow the selected
  // kind in both directions.
  void typeListSwitchesPatternSummaryAndCheckBox() {
    write(dataDir(), "a.zol");
    write(dataDir(), "b.nuk");
    window_->RefreshDataPane();
    auto* recognize = item<QCheckBox>("recognize");
    QCOMPARE(recognize->text(), QStringLiteral("'0'を認識する"));
    QCOMPARE(label("summary3"), QStringLiteral("空白 '0'"));
    QCOMPARE(label("summary6"), QStringLiteral("数字区別なし"));
    // Written behind the open window. The box found checked after the switch therefore shows that
    // the option is read from the file at that moment, not kept from the start.
    WritePrivateProfileString(box_->recording.disk, "NukaNukaTextIn", "Keisen", "1", window_->settingsPath());

    chooseType("dataType", 1);
    QVERIFY(entries("dataList").contains("b.nuk"));
    QVERIFY(!entries("dataList").contains("a.zol"));
    QCOMPARE(recognize->text(), QStringLiteral("罫線を認識する"));
    QVERIFY(recognize->isChecked());
    QCOMPARE(label("summary4"), QStringLiteral("全て出力"));
    QCOMPARE(label("summary5"), QStringLiteral("ｶﾍﾞ/点 '#/.'"));
    // This kind has no sixth summary entry. The label must be emptied, or ZOLMAR's "数字区別なし" would
    // remain beside options it does not belong to.
    QCOMPARE(label("summary6"), QString());

    chooseType("dataType", 0);
    QVERIFY(entries("dataList").contains("a.zol"));
    QCOMPARE(recognize->text(), QStringLiteral("'0'を認識する"));
    // The Keisen value of the other kind must not carry over: ZOLMAR's own Zero option was not
    // set.
    QVERIFY(!recognize->isChecked());
  }

  // Leaving a type list re-lists its pane, although nothing was chosen.
  void typeListLosingFocusRelists() {
    // Focus events go to the active window, so without activation the type list would neither gain
    // nor lose the focus.
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    item<QComboBox>("textType")->setFocus();
    QTRY_VERIFY(item<QComboBox>("textType")->hasFocus());
    write(textDir(), "late.txt");
    // Creating the file changes nothing on screen yet. This makes sure that the later appearance
    // comes from the loss of focus.
    QVERIFY(!entries("textList").contains("late.txt"));
    item<QLineEdit>("textName")->setFocus();
    // Focus changes may need a turn of the event loop; QTRY_VERIFY keeps processing events until
    // the entry appears or its time runs out.
    QTRY_VERIFY(entries("textList").contains("late.txt"));
  }

  void clickOnFileFillsFieldAndOnDirectoryNot() {
    write(dataDir(), "abc.zol");
    std::filesystem::create_directory(dataDir() + "/sub");
    window_->RefreshDataPane();
    click("dataList", "abc.zol");
    QCOMPARE(field("dataName"), QStringLiteral("abc.zol"));
    // A value that no list entry has: if a click on a directory or drive overwrote or cleared the
    // field, the comparison would notice.
    type("dataName", "typed");
    click("dataList", "[sub]");
    QCOMPARE(field("dataName"), QStringLiteral("typed"));
    click("dataList", "[-/-]");
    QCOMPARE(field("dataName"), QStringLiteral("typed"));
    // A single click on a directory or a drive selects it and no more; the pane stays where it
    // was.
    QCOMPARE(dataDir(), std::filesystem::current_path().string());
  }

  // Walks down, up, to the root and to the home directory by Enter, and checks after the steps
  // where the pane points.
  void enterOnEntriesNavigates() {
    const std::string start = dataDir();
    std::filesystem::create_directory(start + "/sub");
    window_->RefreshDataPane();
    window_->RefreshTextPane();
    pressEnter("dataList", "[sub]");
    QCOMPARE(dataDir(), start + "/sub");
    QCOMPARE(item<QLabel>("dataDirectory")->toolTip(), QString::fromStdString(start + "/sub"));
    pressEnter("dataList", "[..]");
    QCOMPARE(dataDir(), start);
    pressEnter("textList", "[-/-]");
    // The root is recorded as an empty string but shown as "/". It has no parent, so the list
    // there offers no "[..]".
    QCOMPARE(textDir(), std::string());
    QCOMPARE(item<QLabel>("textDirectory")->text(), QStringLiteral("/"));
    QVERIFY(!entries("textList").contains("[..]"));
    pressEnter("textList", "[-~-]");
    // "[-~-]" leads to the sandbox's home directory, not to that of the user running the tests.
    QCOMPARE(textDir(), box_->home);
    QCOMPARE(dataDir(), start);  // the other pane stays without the option
    QVERIFY(services().messages.empty());
  }

  void enterOnFileStartsTheCommand() {
    write(dataDir(), "abc.zol");
    window_->RefreshDataPane();
    pressEnter("dataList", "abc.zol");
    // The one message is the question before the conversion. No answer was queued, and the check
    // on abc.txt below shows that this does not count as Yes.
    QCOMPARE(services().messages.size(), size_t{1});
    QCOMPARE(services().messages[0].style, kMessageQuestionYesNo);
    // A double click does the same.
    click("dataList", "abc.zol", true);
    QCOMPARE(services().messages.size(), size_t{2});
    // Asked twice, by Enter and by double click, and still no text was written.
    QVERIFY(!test::Exists(textDir() + "/abc.txt"));
  }

  // Only an Enter that went down in the list counts: the release of the key
  // that closed a message box must not start the command again.
  void enterReleaseAloneDoesNothing() {
    write(dataDir(), "abc.zol");
    window_->RefreshDataPane();
    // The file is selected first, so the command would have something to work on if the release
    // alone triggered it.
    click("dataList", "abc.zol");
    QTest::keyRelease(list("dataList"), Qt::Key_Return);
    QVERIFY(services().messages.empty());
  }

  void enterInFieldAndEscDoNothing() {
    write(dataDir(), "abc.zol");
    window_->RefreshDataPane();
    type("dataName", "abc");
    // A plain QDialog presses its default button on Enter and closes on Esc. Here neither may
    // happen, whether the key arrives in the field, the list or the window itself, and the typed
    // name has to stay.
    QTest::keyClick(item<QLineEdit>("dataName"), Qt::Key_Return);
    QTest::keyClick(item<QLineEdit>("dataName"), Qt::Key_Escape);
    QTest::keyClick(list("dataList"), Qt::Key_Escape);
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    QVERIFY(services().messages.empty());
    QCOMPARE(field("dataName"), QStringLiteral("abc"));
  }

  void sameDirectoryOptionBothWays() {
    const std::string start = dataDir();
    std::filesystem::create_directories(start + "/sub/deeper");
    window_->RefreshDataPane();
    // Sends the text pane home so that the two panes differ; otherwise checking the box would have
    // no visible effect on the directory.
    pressEnter("textList", "[-~-]");
    type("textName", "kept");
    auto* same = item<QCheckBox>("sameDirectory");

    QTest::mouseClick(same, Qt::LeftButton);
    QVERIFY(same->isChecked());
    // Checking the box brings the text pane to the data pane, not the other way round. The name
    // typed for the old directory is dropped, since it no longer refers to a file there.
    QCOMPARE(textDir(), start);
    QCOMPARE(field("textName"), QString());
    QCOMPARE(test::StoredSetting(setting::kSystemSame, window_->settingsPath()), 1);

    // With the option on, moving either pane moves the other and empties the other's name field.
    // First the data pane leads, then the text pane.
    type("textName", "gone");
    pressEnter("dataList", "[sub]");
    QCOMPARE(textDir(), start + "/sub");
    QCOMPARE(field("textName"), QString());
    type("dataName", "gone too");
    pressEnter("textList", "[deeper]");
    QCOMPARE(dataDir(), start + "/sub/deeper");
    QCOMPARE(field("dataName"), QString());

    // Unchecking moves the text pane to the data pane too, then stores 0.
    pressEnter("textList", "[-~-]");
    QCOMPARE(textDir(), box_->home);
    QCOMPARE(dataDir(), box_->home);
    // Both panes are at the root when the box is unchecked, so the text pane's later position can
    // be told from home.
    pressEnter("dataList", "[-/-]");
    QTest::mouseClick(same, Qt::LeftButton);
    QVERIFY(!same->isChecked());
    QCOMPARE(textDir(), std::string());
    QCOMPARE(test::StoredSetting(setting::kSystemSame, window_->settingsPath()), 0);
    // With the option off the data pane goes home alone, and the text pane stays at the root,
    // recorded as an empty string.
    pressEnter("dataList", "[-~-]");
    QCOMPARE(textDir(), std::string());

    // The option is read back at the next start.
    WritePrivateProfileString(box_->recording.disk, "System", "Same", "1", window_->settingsPath());
    // The value 1 was put into the file after the box had stored 0, so the new window can have it
    // from nowhere but the file.
    openWindow();
    QVERIFY(item<QCheckBox>("sameDirectory")->isChecked());
  }

  // One check box serves both kinds, storing Zero for ZOLMAR and Keisen for ぬかぬか. A click must
  // change the key of the selected kind and leave the other alone.
  void recognizeCheckStoresTheSelectedKindsKey() {
    auto* recognize = item<QCheckBox>("recognize");
    const std::string& settings = window_->settingsPath();
    QTest::mouseClick(recognize, Qt::LeftButton);
    QCOMPARE(test::StoredSetting(setting::kZolmarInZero, settings), 1);
    chooseType("dataType", 1);
    // The box was just checked for ZOLMAR; after the switch it shows the other kind's stored
    // value, which is still off.
    QVERIFY(!recognize->isChecked());
    QTest::mouseClick(recognize, Qt::LeftButton);
    QCOMPARE(test::StoredSetting(setting::kNukaNukaInKeisen, settings), 1);
    QTest::mouseClick(recognize, Qt::LeftButton);
    QCOMPARE(test::StoredSetting(setting::kNukaNukaInKeisen, settings), 0);
    // ZOLMAR's key still holds 1 after the other kind's option went on and off again.
    QCOMPARE(test::StoredSetting(setting::kZolmarInZero, settings), 1);
  }

  // A screen reader toggles a check box through its accessible action, with
  // no click: the window must act on the change of state all the same.
  void assistiveToolsToggleTheCheckBoxes() {
    const std::string& settings = window_->settingsPath();
    auto* same = item<QCheckBox>("sameDirectory");
    auto* recognize = item<QCheckBox>("recognize");
    // Moves the text pane away first, so that the toggle has to bring it back and the effect shows
    // in the directory as well as in the setting.
    pressEnter("textList", "[-~-]");
    QVERIFY(textDir() != dataDir());

    QVERIFY(test::ToggleAsAssistiveTool(*same));
    // State, directory and stored value are checked together: a box that merely changed its look
    // would pass the first check and fail the next two.
    QVERIFY(same->isChecked());
    QCOMPARE(textDir(), dataDir());
    QCOMPARE(test::StoredSetting(setting::kSystemSame, settings), 1);
    QVERIFY(test::ToggleAsAssistiveTool(*same));
    QCOMPARE(test::StoredSetting(setting::kSystemSame, settings), 0);

    QVERIFY(test::ToggleAsAssistiveTool(*recognize));
    QCOMPARE(test::StoredSetting(setting::kZolmarInZero, settings), 1);
    chooseType("dataType", 1);
    QVERIFY(test::ToggleAsAssistiveTool(*recognize));
    QCOMPARE(test::StoredSetting(setting::kNukaNukaInKeisen, settings), 1);
    QVERIFY(test::ToggleAsAssistiveTool(*recognize));
    QCOMPARE(test::StoredSetting(setting::kNukaNukaInKeisen, settings), 0);
    QCOMPARE(test::StoredSetting(setting::kZolmarInZero, settings), 1);
  }

  // The window's own showing of a stored state is no change of the user's:
  // switching kinds shows each kind's input option and stores nothing.
  void showingTheStoredOptionsStoresNothing() {
    // A copy, unlike the references in the tests above: openWindow replaces the window, and a
    // reference into the old one would not outlive it.
    const std::string settings = window_->settingsPath();
    WritePrivateProfileString(box_->recording.disk, "ZolmarTextIn", "Zero", "1", settings);
    WritePrivateProfileString(box_->recording.disk, "NukaNukaTextIn", "Keisen", "0", settings);
    WritePrivateProfileString(box_->recording.disk, "System", "Same", "1", settings);
    // Taken after the three writes and before the window opens, so the comparison at the end
    // covers the start of the window as well as the switching.
    const QString before = QString::fromStdString(test::ReadText(settings));
    openWindow();
    auto* recognize = item<QCheckBox>("recognize");
    QVERIFY(recognize->isChecked());
    chooseType("dataType", 1);
    QVERIFY(!recognize->isChecked());
    chooseType("dataType", 0);
    QVERIFY(recognize->isChecked());
    QVERIFY(item<QCheckBox>("sameDirectory")->isChecked());
    // The whole text is compared, so a key added with its default value would be noticed too, not
    // just a changed one.
    QCOMPARE(QString::fromStdString(test::ReadText(settings)), before);
  }

  // The name checks of both commands: what is typed, what exists, and the
  // question or error that follows (the source and the target it names).
  void nameChecks_data() {
    // Each row plants one file and types one name. The expected message uses D and T for the two
    // directories, because the real paths differ from run to run.
    QTest::addColumn<int>("kind");         // index in type list 105
    QTest::addColumn<QString>("fieldId");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");  // the file in the pane's directory
    QTest::addColumn<QString>("expected");  // the message, paths as D/ and T/

    // %1 is the source and %2 the target. QString::arg with two arguments fills both in one pass.
    const QString toText =
        "データファイル( D/%1 )よりデータを出力します。\n　テキストファイル名は、( T/%2 )です。\n\n"
        "(もしテキストファイルが存在した場合、後付けします。)";
    const QString toZolmar =
        "テキスト(一般)ファイル( T/%1 )からデータを取り込みます。\n"
        "　ＺＯＬＭＡＲファイル名は、( D/%2 )です。\n\n(もしＺＯＬＭＡＲファイルが存在した場合、上書されます。）";
    const QString toNuka =
        "テキスト(一般)ファイル( T/%1 )からデータを取り込みます。\n"
        "　ぬかぬかファイル名は、( D/%2 )です。\n\n(もしぬかぬかファイルが存在した場合、上書されます。"
        " また50問以上問題が存在する場合、51問目からは変換しません。)";
    const QString notCollection =
        "ファイル( %1 )はデータファイルではありません。\n\nファイルを再入力して下さい。";
    const QString noName = "ファイル名が入力されていません。";
    const QString missing = "ファイル( %1 )は存在しません。";
    const QString given = "データファイルは指定できません。";

    // The typed name is put into small letters and completed with the kind's extension: "Abc"
    // finds abc.zol, and the text is to be abc.txt.
    QTest::newRow("Abc completed") << 0 << "dataName" << "Abc" << "abc.zol" << toText.arg("abc.zol", "abc.txt");
    QTest::newRow("capitals") << 0 << "dataName" << "ABC.ZOL" << "abc.zol" << toText.arg("abc.zol", "abc.txt");
    // The source keeps the capitals it has on disk, while the new target is named in small
    // letters.
    QTest::newRow("stored in capitals") << 0 << "dataName" << "ABC.ZOL" << "ABC.ZOL"
                                        << toText.arg("ABC.ZOL", "abc.txt");
    // Three letters after the dot are exchanged and the rest stays: zolx becomes txtx. The rows
    // with notes.text follow the same rule, where text becomes nukt.
    QTest::newRow("longer extension") << 0 << "dataName" << "abc.zolx" << "abc.zolx"
                                      << toText.arg("abc.zolx", "abc.txtx");
    // The file exists, so the refusal comes from its extension and not from a failed search.
    QTest::newRow("text name refused") << 0 << "dataName" << "abc.txt" << "abc.txt" << notCollection.arg("abc.txt");
    QTest::newRow("kind's extension") << 1 << "dataName" << "abc.zol" << "abc.zol" << notCollection.arg("abc.zol");
    QTest::newRow("no name") << 0 << "dataName" << "" << "abc.zol" << noName;
    // The message names the completed path, gone.zol, not what was typed.
    QTest::newRow("missing") << 0 << "dataName" << "Gone" << "abc.zol" << missing.arg("D/gone.zol");
    // A text name is taken without an extension being added: readme is the source as it stands,
    // and only the target gets .nuk.
    QTest::newRow("readme") << 1 << "textName" << "readme" << "readme" << toNuka.arg("readme", "readme.nuk");
    // An extension shorter than three letters is replaced as a whole: a.c gives a.nuk.
    QTest::newRow("short extension") << 1 << "textName" << "a.c" << "a.c" << toNuka.arg("a.c", "a.nuk");
    QTest::newRow("long extension") << 1 << "textName" << "notes.text" << "notes.text"
                                    << toNuka.arg("notes.text", "notes.nukt");
    QTest::newRow("to ZOLMAR") << 0 << "textName" << "P.TXT" << "p.txt" << toZolmar.arg("p.txt", "p.zol");
    // Refused because .zol is the selected kind's own extension. The next row gives the same name
    // with ぬかぬか selected, and there it passes as an ordinary text.
    QTest::newRow("collection given") << 0 << "textName" << "abc.zol" << "abc.zol" << given;
    QTest::newRow("other kind's name") << 1 << "textName" << "abc.zol" << "abc.zol"
                                       << toNuka.arg("abc.zol", "abc.nuk");
    QTest::newRow("no text name") << 1 << "textName" << "" << "a.txt" << noName;
    // The directory does hold a text, a.txt, but the message has to name the file that was asked
    // for.
    QTest::newRow("missing text") << 1 << "textName" << "gone.txt" << "a.txt" << missing.arg("T/gone.txt");
  }

  void nameChecks() {
    QFETCH(int, kind);
    QFETCH(QString, fieldId);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    // The panes in two directories, so each path shows where it points.
    const std::string data = dataDir() + "/Data";
    const std::string text = dataDir() + "/Text";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(text);
    // Sets the panes directly, without navigating. The file is planted afterwards and the lists
    // are not read again, so the command has to find a typed name on disk and not in the list.
    window_->SetDirectoryRecord(CMainDialog::PaneId::kData, data);
    window_->SetDirectoryRecord(CMainDialog::PaneId::kText, text);
    chooseType("dataType", kind);
    // The field decides the rest of the row: dataName goes with the button to text and a source in
    // Data, textName with the button to data and a source in Text.
    const bool toText = fieldId == "dataName";
    write(toText ? data : text, existing.toStdString());

    type(fieldId, typed);
    QTest::mouseClick(item<QPushButton>(toText ? "toText" : "toData"), Qt::LeftButton);

    QCOMPARE(services().messages.size(), size_t{1});
    const auto& message = services().messages[0];
    QString shown = Utf8(message.text);
    // Neither path contains the other, so the two replacements cannot disturb each other.
    shown.replace(QString::fromStdString(data), "D").replace(QString::fromStdString(text), "T");
    QCOMPARE(shown, expected);
    QCOMPARE(message.title, Sjis("確 認"));
    QCOMPARE(message.owner, MessageOwner::kMainWindow);
    // Recognised by the wording of the expected text: both questions for taking data in and the
    // one for putting it out contain one of these phrases, the errors neither.
    const bool question = expected.contains("取り込みます") || expected.contains("出力します");
    if (question) {
      QCOMPARE(message.style, kMessageQuestionYesNo);
      QCOMPARE(services().beeps, 0);
    } else {
      QCOMPARE(message.style, kMessageStopOk);
      // The order matters: the beep sounds before the message box stops the program, not after it
      // is closed.
      QCOMPARE(services().events, (std::vector{RecordingServices::Event::kBeep,
                                               RecordingServices::Event::kMessage}));
      // After an error the focus returns to the field at fault, ready for another name.
      QCOMPARE(QApplication::focusWidget(), item<QLineEdit>(fieldId));
    }
    // Answered No (or an error): nothing was written.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(data), {}), toText ? 1L : 0L);
    // The source directory holds the one planted file and the target directory none. The L suffix
    // matches the type of std::distance here, as QCOMPARE wants the same type on both sides.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(text), {}), toText ? 0L : 1L);
    // The field keeps what was typed; the completed name in small letters appears in the message
    // alone.
    QCOMPARE(field(fieldId), typed);
  }

  // The bytes of a question, as the user services receive them.
  void questionIsShiftJis() {
    // The other tests convert messages to UTF-8 before comparing. Here the raw bytes count, so a
    // message wrongly passed on in UTF-8 would be caught.
    write(dataDir(), "q.zol");
    type("dataName", "q");
    QTest::mouseClick(item<QPushButton>("toText"), Qt::LeftButton);
    QCOMPARE(services().messages.size(), size_t{1});
    const std::string path = dataDir();
    // The directory is inserted unconverted between the Shift-JIS pieces, so the comparison
    // expects a path in plain ASCII.
    const std::string expected =
        // データファイル( 
        "\x83\x66\x81\x5b\x83\x5e\x83\x74\x83\x40\x83\x43\x83\x8b\x28\x20" + path + "/q.zol" +
        // " )よりデータを出力します。\n"
        " )\x82\xe6\x82\xe8\x83\x66\x81\x5b\x83\x5e\x82\xf0\x8f\x6f\x97\xcd\x82\xb5\x82\xdc\x82\xb7\x81\x42\n"
        // "　テキストファイル名は、( "
        "\x81\x40\x83\x65\x83\x4c\x83\x58\x83\x67\x83\x74\x83\x40\x83\x43\x83\x8b\x96\xbc\x82\xcd\x81\x41\x28\x20" +
        path + "/q.txt" +
        // " )です。\n\n"
        " )\x82\xc5\x82\xb7\x81\x42\n\n"
        // (もしテキストファイルが存在した場合、後付けします。)
        "(\x82\xe0\x82\xb5\x83\x65\x83\x4c\x83\x58\x83\x67\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x91\xb6"
        "\x8d\xdd\x82\xb5\x82\xbd\x8f\xea\x8d\x87\x81\x41\x8c\xe3\x95\x74\x82\xaf\x82\xb5\x82\xdc\x82\xb7\x81\x42)";
    QCOMPARE(services().messages[0].text, expected);
    // 確 認
    QCOMPARE(services().messages[0].title, std::string("\x8a\x6d\x20\x94\x46"));
  }

  // A name picked from the list keeps its bytes on disk (here Shift-JIS); a
  // typed one is found under the file system's encoding (UTF-8). Both reach
  // the question in Shift-JIS.
  void japaneseNamesInEitherEncoding() {
    const std::string sjisName = "\x96\xe2\x91\xe8.zol";            // 問題.zol
    // The literal is split before the 2 because a hex escape takes in as many hex digits as
    // follow: "\x8c2" would be read as one oversized character.
    const std::string utf8Name = "\xe5\x95\x8f\xe9\xa1\x8c" "2.zol";  // 問題2.zol
    write(dataDir(), sjisName);
    write(dataDir(), utf8Name);
    window_->RefreshDataPane();
    // The list shows the Shift-JIS name decoded, and so does the field after the click.
    click("dataList", "問題.zol");
    QCOMPARE(field("dataName"), QStringLiteral("問題.zol"));
    // No file named 問題.zol exists in UTF-8. The question can therefore come up only if the pick
    // still leads to the original bytes on disk.
    QTest::mouseClick(item<QPushButton>("toText"), Qt::LeftButton);
    // Replaces the picked name by a typed one without extension; it is completed to 問題2.zol and
    // looked up in UTF-8.
    compose("dataName", "問題2");
    QTest::mouseClick(item<QPushButton>("toText"), Qt::LeftButton);
    QCOMPARE(services().messages.size(), size_t{2});
    // A question and not an error in both cases shows that both files were found.
    for (const auto& message : services().messages) QCOMPARE(message.style, kMessageQuestionYesNo);
    // 問題 in Shift-JIS
    QVERIFY(services().messages[0].text.find("/\x96\xe2\x91\xe8.zol )") != std::string::npos);
    QVERIFY(services().messages[1].text.find("/\x96\xe2\x91\xe8" "2.zol )") != std::string::npos);
    QVERIFY(services().messages[1].text.find("/\x96\xe2\x91\xe8" "2.txt )") != std::string::npos);
  }

  void directorySelectedOnlyEnters() {
    std::filesystem::create_directory(dataDir() + "/sub");
    const std::string start = dataDir();
    window_->RefreshDataPane();
    // The field holds a name when the button is pressed, but a directory selected in the list goes
    // first: the command enters it, empties the field and asks nothing.
    type("dataName", "abc");
    click("dataList", "[sub]");
    QTest::mouseClick(item<QPushButton>("toText"), Qt::LeftButton);
    QCOMPARE(dataDir(), start + "/sub");
    QCOMPARE(field("dataName"), QString());
    QVERIFY(services().messages.empty());
  }

  // Converts a real text both ways through the window, each result listed in
  // the other pane.
  void fullConversionBothWays_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("collection");
    QTest::newRow("ZOLMAR") << 0 << "euler-096-sudoku-50-grids-crlf.txt"
                            << "euler-096-sudoku-50-grids-crlf.zol";
    QTest::newRow("NukaNuka") << 1 << "nurikabe-pzprv3-5x5-puzzle-crlf.txt"
                              << "nurikabe-pzprv3-5x5-puzzle-crlf.nuk";
  }

  // First text to collection by double click, then collection to text by the button. Each
  // direction must list its result in the receiving pane without a refresh from the test.
  void fullConversionBothWays() {
    QFETCH(int, kind);
    QFETCH(QString, source);
    QFETCH(QString, collection);
    const std::string data = dataDir() + "/data";
    std::filesystem::create_directory(data);
    // The real file is copied into the sandbox, so the conversion works on the copy.
    std::filesystem::copy_file(test::RealDataDir() + "/" + source.toStdString(),
                               textDir() + "/" + source.toStdString());
    window_->SetDirectoryRecord(CMainDialog::PaneId::kData, data);
    chooseType("dataType", kind);
    window_->RefreshTextPane();

    // The board file reads otherwise in a public format: its question answered
    // No keeps the conversion as it always was.
    if (kind == 0) {
      // One Yes for each direction. Answers are used up in order, so their sequence has to match
      // that of the questions.
      services().answers = {MessageAnswer::kYes, MessageAnswer::kYes};
    } else {
      // The No in the middle goes to the question about the public format, which comes between the
      // two conversion questions.
      services().answers = {MessageAnswer::kYes, MessageAnswer::kNo, MessageAnswer::kYes};
    }
    click("textList", source, true);  // double click: to the collection
    QVERIFY(entries("dataList").contains(collection));
    const std::string collectionPath = data + "/" + collection.toStdString();
    // 16 is the part of a collection's size that the sums in the tests below add apart from the
    // problems.
    QVERIFY(std::filesystem::file_size(collectionPath) > 16);

    // Both panes now show the same directory, so the text is written beside the collection.
    window_->SetDirectoryRecord(CMainDialog::PaneId::kText, data);
    window_->RefreshTextPane();
    click("dataList", collection);
    QTest::mouseClick(item<QPushButton>("toText"), Qt::LeftButton);
    // Exchanges the last three characters, zol or nuk, for txt. The original text lies in another
    // directory and is not mistaken for the result.
    const QString textName = QString(collection).replace(collection.size() - 3, 3, "txt");
    QVERIFY(entries("textList").contains(textName));
    const std::string written = test::ReadText(data + "/" + textName.toStdString());
    // An empty line and the kind's header open the first problem.
    QVERIFY(written.rfind(kind == 0 ? "\r\n\r\n*ZOLMAR" : "\r\n\r\n*", 0) == 0);
    QCOMPARE(services().messages.size(), kind == 0 ? size_t{2} : size_t{3});
    // An answer left over would mean that an expected question was not asked.
    QVERIFY(services().answers.empty());
  }

  // A text taken in a public format names its collection by replacing its
  // last extension, however long, so that the data pane lists it.
  void publicFormatNamesTheCollectionByItsLastExtension() {
    const std::string data = dataDir() + "/data";
    std::filesystem::create_directory(data);
    // 80 zeros and a 1 make the 81 cells of one grid, with a single digit given in the last cell.
    test::WriteText(textDir() + "/gs6-medium.opensudoku",
                    "<opensudoku>\n<game data=\"" + std::string(80, '0') + "1\"/>\n</opensudoku>\n");
    window_->SetDirectoryRecord(CMainDialog::PaneId::kData, data);
    window_->RefreshTextPane();
    // The first Yes starts the conversion, the second accepts the public format.
    services().answers = {MessageAnswer::kYes, MessageAnswer::kYes};
    click("textList", "gs6-medium.opensudoku", true);
    QCOMPARE(services().messages.size(), size_t{2});
    QVERIFY(Utf8(services().messages[1].text).contains("opensudoku"));
    QVERIFY(entries("dataList").contains("gs6-medium.zol"));
    // What exchanging three letters would give: "opensudoku" would turn into "zolnsudoku", a name
    // that the pattern *.zol does not list.
    QVERIFY(!std::filesystem::exists(data + "/gs6-medium.zolnsudoku"));
    // 16 plus 83 for the one problem plus 2 for each of the other 99 of 100 places: 297 bytes.
    QCOMPARE(std::filesystem::file_size(data + "/gs6-medium.zol"), std::uintmax_t{16 + 83 + 99 * 2});
  }

  // A text of one puzzle per line, which the own reader reads as 5 problems:
  // the window asks whether to read it as `line`. Yes gives the 50 problems;
  // No gives exactly what the conversion gives without the question.
  void publicFormatQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
  }
  void publicFormatQuestion() {
    QFETCH(bool, yes);
    const std::string source = "euler-096-sudoku-one-line-per-grid-crlf.txt";
    const std::string data = dataDir() + "/data";
    std::filesystem::create_directory(data);
    std::filesystem::copy_file(test::RealDataDir() + "/" + source, textDir() + "/" + source);
    window_->SetDirectoryRecord(CMainDialog::PaneId::kData, data);
    window_->RefreshTextPane();

    // The first answer agrees to the conversion itself; the row decides only the second, about the
    // format.
    services().answers = {MessageAnswer::kYes, yes ? MessageAnswer::kYes : MessageAnswer::kNo};
    click("textList", QString::fromStdString(source), true);
    QCOMPARE(services().messages.size(), size_t{2});
    const auto& question = services().messages[1];
    QVERIFY(Utf8(question.text).contains("line"));
    // The number of problems the public reading would give, against 5 by the own reader.
    QVERIFY(Utf8(question.text).contains("50"));
    // The public reading keeps the rules: it is the default.
    QCOMPARE(question.style, kMessageQuestionYesNoYesFirst);
    QCOMPARE(question.title, Sjis("確 認"));

    const std::string collection = data + "/euler-096-sudoku-one-line-per-grid-crlf.zol";
    // Yes gives 16 + 4150 + 100 = 4266 bytes for 50 problems; No gives 16 + 415 + 190 = 621 bytes
    // for 5.
    if (yes) {
      QCOMPARE(std::filesystem::file_size(collection), std::uintmax_t{16 + 50 * 83 + 50 * 2});
    } else {
      const std::string today = dataDir() + "/today.zol";
      // Runs the conversion directly, with the same settings and source but without the window, as
      // the measure for the answer No. The data pane already points to the subdirectory, so
      // today.zol lies beside the collection under its own name.
      TextToZolmar(box_->recording, window_->settingsPath(), today, textDir() + "/" + source);
      QCOMPARE(test::ReadBytes(collection), test::ReadBytes(today));
      QCOMPARE(std::filesystem::file_size(collection), std::uintmax_t{16 + 5 * 83 + 95 * 2});
    }
  }

  // A text of 250 problems in a public format: the question counts all 250,
  // and Yes imports them all, as the import command does, into the
  // collection and two more beside it, and says so.
  void publicFormatQuestionImportsEveryProblem() {
    // 81 characters, with a dot for an empty cell. The same grid is repeated, so the test also
    // requires that equal problems are counted and imported one by one.
    const std::string grid = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
    std::string text;
    for (int n = 0; n < 250; ++n) text += grid + "\r\n";
    const std::string data = dataDir() + "/data";
    std::filesystem::create_directory(data);
    write(textDir(), "many.txt", text);
    window_->SetDirectoryRecord(CMainDialog::PaneId::kData, data);
    window_->RefreshTextPane();

    services().answers = {MessageAnswer::kYes, MessageAnswer::kYes};
    click("textList", QStringLiteral("many.txt"), true);
    // The conversion question, the format question, and a report of the import at the end. The
    // report takes no queued answer.
    QCOMPARE(services().messages.size(), size_t{3});
    const auto& question = services().messages[1];
    QVERIFY2(Utf8(question.text).contains("250"), qPrintable(Utf8(question.text)));
    QCOMPARE(question.style, kMessageQuestionYesNoYesFirst);
    QVERIFY2(Utf8(services().messages[2].text).contains("250"), qPrintable(Utf8(services().messages[2].text)));
    for (const char* name : {"/many.zol", "/many-002.zol", "/many-003.zol"})
      QVERIFY2(std::filesystem::exists(data + name), name);
    // With 100 places to a collection, 250 problems fill two files and leave 50 for the third: 16
    // + 4150 + 100 = 4266 bytes.
    QCOMPARE(std::filesystem::file_size(data + "/many-003.zol"), std::uintmax_t{16 + 50 * 83 + 50 * 2});
  }

  // Every target already exists with known content, so a file opened for writing before the answer
  // would show up as changed or emptied.
  void answerNoChangesNoFile() {
    const std::string dir = dataDir();
    write(dir, "keep.zol", "old collection");
    write(dir, "keep.txt", "old text");
    write(dir, "keep.nuk", "old wall collection");
    window_->RefreshDataPane();
    window_->RefreshTextPane();
    type("dataName", "keep");
    QTest::mouseClick(item<QPushButton>("toText"), Qt::LeftButton);
    type("textName", "keep.txt");
    QTest::mouseClick(item<QPushButton>("toData"), Qt::LeftButton);
    chooseType("dataType", 1);
    // The text field still holds keep.txt after the change of type, so the same source is now
    // asked about with keep.nuk as its target.
    QTest::mouseClick(item<QPushButton>("toData"), Qt::LeftButton);
    QCOMPARE(services().messages.size(), size_t{3});
    QCOMPARE(test::ReadText(dir + "/keep.zol"), std::string("old collection"));
    QCOMPARE(test::ReadText(dir + "/keep.txt"), std::string("old text"));
    QCOMPARE(test::ReadText(dir + "/keep.nuk"), std::string("old wall collection"));
  }

  // The window's close request and the exit button both end the event loop
  // with 0, and nothing is asked.
  void closeAndExitEndTheProgram_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("close request") << false;
    QTest::newRow("exit button") << true;
  }
  void closeAndExitEndTheProgram() {
    QFETCH(bool, byButton);
    // The timer fires once exec below is running. Closing the window before that would leave no
    // loop to end. The captured locals stay valid because exec returns inside this function.
    QTimer::singleShot(0, this, [&] {
      if (byButton) {
        QTest::mouseClick(item<QPushButton>("exit"), Qt::LeftButton);
      } else {
        window_->close();
      }
    });
    QTimer timeout;  // stopped with the test, so it cannot end a later loop
    timeout.setSingleShot(true);
    // If neither way ends the loop, exec returns 7 after five seconds and the comparison with 0
    // fails, instead of the test hanging.
    connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    timeout.start(5000);
    // The application's own loop, as the program runs it.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(services().messages.empty());
  }

  // The options dialog opens for the selected kind; however it closes, the
  // summary is read again.
  void outputImageRefreshesTheSummary() {
    // Changes the file behind the window, so the summary is out of date on purpose; the new text
    // can appear only if the file is read again.
    WritePrivateProfileString(box_->recording.disk, "ZolmarTextOut", "Keisen", "1", window_->settingsPath());
    QCOMPARE(label("summary2"), QStringLiteral("罫線なし"));
    bool opened = false;
    // Set up before the click, because the click does not return until the modal dialog has
    // closed.
    QTimer::singleShot(0, this, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        opened = true;
        // Rejecting is the way out that stores nothing, so the changed summary cannot come from
        // the dialog's own options.
        static_cast<QDialog*>(dialog)->reject();
      }
    });
    QTest::mouseClick(item<QPushButton>("outputImage"), Qt::LeftButton);
    // Without this check the test could pass with no dialog having opened.
    QVERIFY(opened);
    QCOMPARE(label("summary2"), QStringLiteral("罫線あり"));
  }

  void helpShowsTheDocumentOrSaysItIsMissing() {
    // The build puts the document beside the window program.
    QVERIFY(!FindHelpDocument({QFileInfo(QStringLiteral(ZEBCONV_GUI)).absolutePath()}).isEmpty());
    // The sandbox's home holds no document, so the search must come back empty instead of naming a
    // file that is not there.
    QVERIFY(FindHelpDocument({QString::fromStdString(box_->home)}).isEmpty());
    QTest::mouseClick(item<QPushButton>("help"), Qt::LeftButton);
    // Whether the document is found depends on where the test program itself runs, so both
    // outcomes are accepted, each with its own checks: a beep and a message, or a text browser
    // inside the window and no message.
    if (FindHelpDocument(HelpDirectories()).isEmpty()) {
      QCOMPARE(lastMessage(), QStringLiteral("ヘルプファイル( zebconv.html )が見つかりません。"));
      QCOMPARE(services().beeps, 1);
    } else {
      QVERIFY(services().messages.empty());
      QVERIFY(window_->findChild<QTextBrowser*>());
    }
  }

  // The print button checks the name as the to-text command does.
  void printChecksTheName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("P1") << "" << "ファイル名が入力されていません。";
    // No such file exists in the sandbox, yet the complaint is about its kind: the extension is
    // checked before the existence, and the name is shown in small letters.
    QTest::newRow("P2") << "Notes.TXT"
                        << "ファイル( notes.txt )はデータファイルではありません。\n\nファイルを再入力して下さい。";
    QTest::newRow("P3") << "Gone" << "ファイル( D/gone.zol )は存在しません。";
  }

  // All three rows end in an error, so no printing starts. The checks match those of the other
  // commands: one message, one beep, and the focus back in the name field.
  void printChecksTheName() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    type("dataName", typed);
    QTest::mouseClick(item<QPushButton>("print"), Qt::LeftButton);
    QCOMPARE(services().messages.size(), size_t{1});
    QCOMPARE(Utf8(services().messages[0].text).replace(QString::fromStdString(dataDir()), "D"),
             expected);
    QCOMPARE(services().beeps, 1);
    QCOMPARE(QApplication::focusWidget(), item<QLineEdit>("dataName"));
  }
};

// Supplies main with a QApplication and runs the private slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
