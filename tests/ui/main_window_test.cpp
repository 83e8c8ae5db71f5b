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

#include "platform/ini_file.h"
#include "platform/recording_services.h"
#include "platform/shift_jis.h"
#include "settings/settings.h"
#include "test_files.h"
#include "dialogs/dialog_template.h"
#include "ui/help_window.h"
#include "ui/main_dialog.h"
#include "ui/main_template.h"

using namespace zeb;
using zeb::test::TempDir;

namespace {

// A home, a configuration directory and a working directory of their own, so
// the settings file is created in the working directory.
struct Sandbox {
  TempDir root;
  std::string work = root.File("work");
  std::string home = root.File("home");
  std::string config = root.File("config");
  bool made = std::filesystem::create_directories(work) &&
              std::filesystem::create_directories(home) &&
              std::filesystem::create_directories(config);
  test::ScopedEnv homeEnv{"HOME", home.c_str()};
  test::ScopedEnv configEnv{"XDG_CONFIG_HOME", config.c_str()};
  test::ScopedCurrentDir cwd{work};
  ScopedRecordingServices recording;
};

QString Utf8(const std::string& sjis) { return QString::fromStdString(SjisToUtf8(sjis)); }

std::string Sjis(const char* utf8) { return Utf8ToSjis(utf8); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Sandbox> box_;
  std::unique_ptr<CMainDialog> window_;

  RecordingServices& services() { return box_->recording.services; }
  std::string dataDir() const { return window_->DirectoryRecord(IDC_DATA_RECORD); }
  std::string textDir() const { return window_->DirectoryRecord(IDC_TEXT_RECORD); }

  template <typename T>
  T* item(int id) {
    T* control = DialogItemAs<T>(*window_, id);
    if (!control) qFatal("no control %d", id);
    return control;
  }
  QListWidget* list(int id) { return item<QListWidget>(id); }
  QStringList entries(int id) {
    QStringList texts;
    for (int i = 0; i < list(id)->count(); ++i) texts << list(id)->item(i)->text();
    return texts;
  }
  QString label(int id) { return item<QLabel>(id)->text(); }
  QString field(int id) { return item<QLineEdit>(id)->text(); }

  void openWindow() {
    window_ = std::make_unique<CMainDialog>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // A click on the entry with `text`, as the user makes it.
  void click(int listId, const QString& text, bool twice = false) {
    QListWidget* l = list(listId);
    const auto found = l->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    l->scrollToItem(found.first());
    const QPoint at = l->visualItemRect(found.first()).center();
    if (twice) {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    } else {
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    }
  }
  void pressEnter(int listId, const QString& text) {
    click(listId, text);
    QTest::keyClick(list(listId), Qt::Key_Return);
  }
  void chooseType(int typeListId, int index) {
    QComboBox* combo = item<QComboBox>(typeListId);
    combo->setFocus();
    while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
  }
  void type(int fieldId, const QString& text) {
    QLineEdit* edit = item<QLineEdit>(fieldId);
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // Japanese text arrives from the input method, not as key presses.
  void compose(int fieldId, const QString& text) {
    QLineEdit* edit = item<QLineEdit>(fieldId);
    edit->clear();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
  }
  // The last message, in UTF-8.
  QString lastMessage() {
    return services().messages.empty() ? QString() : Utf8(services().messages.back().text);
  }
  void write(const std::string& dir, const std::string& name, const std::string& text = "x") {
    test::WriteText(dir + "/" + name, text);
  }

 private slots:
  void init() {
    box_ = std::make_unique<Sandbox>();
    QVERIFY(box_->made);
    openWindow();
  }
  void cleanup() {
    window_.reset();
    box_.reset();
  }

  void startsInTheSettingsFilesDirectory() {
    const std::string settings = window_->settingsPath();
    QCOMPARE(QString::fromStdString(settings),
             QString::fromStdString(std::filesystem::current_path().string() + "/zebconv.ini"));
    QVERIFY(test::Exists(settings));
    QCOMPARE(dataDir(), std::filesystem::current_path().string());
    QCOMPARE(textDir(), dataDir());
    QCOMPARE(window_->windowTitle(), QStringLiteral("ぜぶ テキストファイルコンバータ"));
    auto* dataType = item<QComboBox>(IDC_DATA_TYPE);
    QCOMPARE(dataType->count(), 2);
    QCOMPARE(dataType->itemText(0), QStringLiteral("ZOLMAR    (*.zol)"));
    QCOMPARE(dataType->itemText(1), QStringLiteral("ぬかぬか  (*.nuk)"));
    QCOMPARE(Utf8ToSjis(dataType->itemText(1).toStdString()).size(), size_t{17});
    auto* textType = item<QComboBox>(IDC_TEXT_TYPE);
    QCOMPARE(textType->count(), 3);
    QCOMPARE(textType->itemText(0), QStringLiteral("全て (*.*)"));
    QCOMPARE(textType->itemText(1), QStringLiteral("ﾃｷｽﾄ (*.txt)"));
    QCOMPARE(textType->itemText(2), QStringLiteral("ﾃｷｽﾄ (*.doc)"));
    QCOMPARE(QApplication::focusWidget(), DialogItem(*window_, IDC_DATA_NAME));
  }

  // Files first, then the parent, the subdirectories and the two drives;
  // the data pane shows only the kind's files, in either case.
  void listsFilesDirectoriesAndDrives() {
    write(dataDir(), "b.zol");
    write(dataDir(), "A.ZOL");
    write(dataDir(), "c.txt");
    write(dataDir(), ".hidden.zol");
    std::filesystem::create_directory(dataDir() + "/sub");
    window_->RefreshDataPane();
    window_->RefreshTextPane();
    QCOMPARE(entries(IDC_DATA_LIST),
             QStringList({"A.ZOL", "b.zol", "[..]", "[sub]", "[-/-]", "[-~-]"}));
    QCOMPARE(entries(IDC_TEXT_LIST), QStringList({"A.ZOL", "b.zol", "c.txt", "zebconv.ini", "[..]",
                                                  "[sub]", "[-/-]", "[-~-]"}));
  }

  void typeListSwitchesPatternSummaryAndCheckBox() {
    write(dataDir(), "a.zol");
    write(dataDir(), "b.nuk");
    window_->RefreshDataPane();
    auto* recognize = item<QCheckBox>(IDC_RECOGNIZE);
    QCOMPARE(recognize->text(), QStringLiteral("'0'を認識する"));
    QCOMPARE(label(116), QStringLiteral("空白 '0'"));
    QCOMPARE(label(119), QStringLiteral("数字区別なし"));
    WritePrivateProfileString("NukaNukaTextIn", "Keisen", "1", window_->settingsPath());

    chooseType(IDC_DATA_TYPE, 1);
    QVERIFY(entries(IDC_DATA_LIST).contains("b.nuk"));
    QVERIFY(!entries(IDC_DATA_LIST).contains("a.zol"));
    QCOMPARE(recognize->text(), QStringLiteral("罫線を認識する"));
    QVERIFY(recognize->isChecked());
    QCOMPARE(label(117), QStringLiteral("全て出力"));
    QCOMPARE(label(118), QStringLiteral("ｶﾍﾞ/点 '#/.'"));
    QCOMPARE(label(119), QString());

    chooseType(IDC_DATA_TYPE, 0);
    QVERIFY(entries(IDC_DATA_LIST).contains("a.zol"));
    QCOMPARE(recognize->text(), QStringLiteral("'0'を認識する"));
    QVERIFY(!recognize->isChecked());
  }

  // Leaving a type list re-lists its pane, although nothing was chosen.
  void typeListLosingFocusRelists() {
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    item<QComboBox>(IDC_TEXT_TYPE)->setFocus();
    QTRY_VERIFY(item<QComboBox>(IDC_TEXT_TYPE)->hasFocus());
    write(textDir(), "late.txt");
    QVERIFY(!entries(IDC_TEXT_LIST).contains("late.txt"));
    item<QLineEdit>(IDC_TEXT_NAME)->setFocus();
    QTRY_VERIFY(entries(IDC_TEXT_LIST).contains("late.txt"));
  }

  void clickOnFileFillsFieldAndOnDirectoryNot() {
    write(dataDir(), "abc.zol");
    std::filesystem::create_directory(dataDir() + "/sub");
    window_->RefreshDataPane();
    click(IDC_DATA_LIST, "abc.zol");
    QCOMPARE(field(IDC_DATA_NAME), QStringLiteral("abc.zol"));
    type(IDC_DATA_NAME, "typed");
    click(IDC_DATA_LIST, "[sub]");
    QCOMPARE(field(IDC_DATA_NAME), QStringLiteral("typed"));
    click(IDC_DATA_LIST, "[-/-]");
    QCOMPARE(field(IDC_DATA_NAME), QStringLiteral("typed"));
    QCOMPARE(dataDir(), std::filesystem::current_path().string());
  }

  void enterOnEntriesNavigates() {
    const std::string start = dataDir();
    std::filesystem::create_directory(start + "/sub");
    window_->RefreshDataPane();
    window_->RefreshTextPane();
    pressEnter(IDC_DATA_LIST, "[sub]");
    QCOMPARE(dataDir(), start + "/sub");
    QCOMPARE(item<QLabel>(IDC_DATA_LABEL)->toolTip(), QString::fromStdString(start + "/sub"));
    pressEnter(IDC_DATA_LIST, "[..]");
    QCOMPARE(dataDir(), start);
    pressEnter(IDC_TEXT_LIST, "[-/-]");
    QCOMPARE(textDir(), std::string());
    QCOMPARE(item<QLabel>(IDC_TEXT_LABEL)->text(), QStringLiteral("/"));
    QVERIFY(!entries(IDC_TEXT_LIST).contains("[..]"));
    pressEnter(IDC_TEXT_LIST, "[-~-]");
    QCOMPARE(textDir(), box_->home);
    QCOMPARE(dataDir(), start);  // the other pane stays without the option
    QVERIFY(services().messages.empty());
  }

  void enterOnFileStartsTheCommand() {
    write(dataDir(), "abc.zol");
    window_->RefreshDataPane();
    pressEnter(IDC_DATA_LIST, "abc.zol");
    QCOMPARE(services().messages.size(), size_t{1});
    QCOMPARE(services().messages[0].style, kMessageQuestionYesNo);
    // A double click does the same.
    click(IDC_DATA_LIST, "abc.zol", true);
    QCOMPARE(services().messages.size(), size_t{2});
    QVERIFY(!test::Exists(textDir() + "/abc.txt"));
  }

  // Only an Enter that went down in the list counts: the release of the key
  // that closed a message box must not start the command again.
  void enterReleaseAloneDoesNothing() {
    write(dataDir(), "abc.zol");
    window_->RefreshDataPane();
    click(IDC_DATA_LIST, "abc.zol");
    QTest::keyRelease(list(IDC_DATA_LIST), Qt::Key_Return);
    QVERIFY(services().messages.empty());
  }

  void enterInFieldAndEscDoNothing() {
    write(dataDir(), "abc.zol");
    window_->RefreshDataPane();
    type(IDC_DATA_NAME, "abc");
    QTest::keyClick(item<QLineEdit>(IDC_DATA_NAME), Qt::Key_Return);
    QTest::keyClick(item<QLineEdit>(IDC_DATA_NAME), Qt::Key_Escape);
    QTest::keyClick(list(IDC_DATA_LIST), Qt::Key_Escape);
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    QVERIFY(services().messages.empty());
    QCOMPARE(field(IDC_DATA_NAME), QStringLiteral("abc"));
  }

  void sameDirectoryOptionBothWays() {
    const std::string start = dataDir();
    std::filesystem::create_directories(start + "/sub/deeper");
    window_->RefreshDataPane();
    pressEnter(IDC_TEXT_LIST, "[-~-]");
    type(IDC_TEXT_NAME, "kept");
    auto* same = item<QCheckBox>(IDC_SAME_DIRECTORY);

    QTest::mouseClick(same, Qt::LeftButton);
    QVERIFY(same->isChecked());
    QCOMPARE(textDir(), start);
    QCOMPARE(field(IDC_TEXT_NAME), QString());
    QCOMPARE(ReadSetting(setting::kSystemSame, window_->settingsPath()), 1);

    type(IDC_TEXT_NAME, "gone");
    pressEnter(IDC_DATA_LIST, "[sub]");
    QCOMPARE(textDir(), start + "/sub");
    QCOMPARE(field(IDC_TEXT_NAME), QString());
    type(IDC_DATA_NAME, "gone too");
    pressEnter(IDC_TEXT_LIST, "[deeper]");
    QCOMPARE(dataDir(), start + "/sub/deeper");
    QCOMPARE(field(IDC_DATA_NAME), QString());

    // Unchecking moves the text pane to the data pane too, then stores 0.
    pressEnter(IDC_TEXT_LIST, "[-~-]");
    QCOMPARE(textDir(), box_->home);
    QCOMPARE(dataDir(), box_->home);
    pressEnter(IDC_DATA_LIST, "[-/-]");
    QTest::mouseClick(same, Qt::LeftButton);
    QVERIFY(!same->isChecked());
    QCOMPARE(textDir(), std::string());
    QCOMPARE(ReadSetting(setting::kSystemSame, window_->settingsPath()), 0);
    pressEnter(IDC_DATA_LIST, "[-~-]");
    QCOMPARE(textDir(), std::string());

    // The option is read back at the next start.
    WritePrivateProfileString("System", "Same", "1", window_->settingsPath());
    openWindow();
    QVERIFY(item<QCheckBox>(IDC_SAME_DIRECTORY)->isChecked());
  }

  void recognizeCheckStoresTheSelectedKindsKey() {
    auto* recognize = item<QCheckBox>(IDC_RECOGNIZE);
    const std::string& settings = window_->settingsPath();
    QTest::mouseClick(recognize, Qt::LeftButton);
    QCOMPARE(ReadSetting(setting::kZolmarInZero, settings), 1);
    chooseType(IDC_DATA_TYPE, 1);
    QVERIFY(!recognize->isChecked());
    QTest::mouseClick(recognize, Qt::LeftButton);
    QCOMPARE(ReadSetting(setting::kNukaNukaInKeisen, settings), 1);
    QTest::mouseClick(recognize, Qt::LeftButton);
    QCOMPARE(ReadSetting(setting::kNukaNukaInKeisen, settings), 0);
    QCOMPARE(ReadSetting(setting::kZolmarInZero, settings), 1);
  }

  // The name checks of both commands: what is typed, what exists, and the
  // question or error that follows (the source and the target it names).
  void nameChecks_data() {
    QTest::addColumn<int>("kind");         // index in type list 105
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");  // the file in the pane's directory
    QTest::addColumn<QString>("expected");  // the message, paths as D/ and T/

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

    QTest::newRow("Abc completed") << 0 << 101 << "Abc" << "abc.zol" << toText.arg("abc.zol", "abc.txt");
    QTest::newRow("capitals") << 0 << 101 << "ABC.ZOL" << "abc.zol" << toText.arg("abc.zol", "abc.txt");
    QTest::newRow("stored in capitals") << 0 << 101 << "ABC.ZOL" << "ABC.ZOL"
                                        << toText.arg("ABC.ZOL", "abc.txt");
    QTest::newRow("longer extension") << 0 << 101 << "abc.zolx" << "abc.zolx"
                                      << toText.arg("abc.zolx", "abc.txtx");
    QTest::newRow("text name refused") << 0 << 101 << "abc.txt" << "abc.txt" << notCollection.arg("abc.txt");
    QTest::newRow("kind's extension") << 1 << 101 << "abc.zol" << "abc.zol" << notCollection.arg("abc.zol");
    QTest::newRow("no name") << 0 << 101 << "" << "abc.zol" << noName;
    QTest::newRow("missing") << 0 << 101 << "Gone" << "abc.zol" << missing.arg("D/gone.zol");
    QTest::newRow("readme") << 1 << 106 << "readme" << "readme" << toNuka.arg("readme", "readme.nuk");
    QTest::newRow("short extension") << 1 << 106 << "a.c" << "a.c" << toNuka.arg("a.c", "a.nuk");
    QTest::newRow("long extension") << 1 << 106 << "notes.text" << "notes.text"
                                    << toNuka.arg("notes.text", "notes.nukt");
    QTest::newRow("to ZOLMAR") << 0 << 106 << "P.TXT" << "p.txt" << toZolmar.arg("p.txt", "p.zol");
    QTest::newRow("collection given") << 0 << 106 << "abc.zol" << "abc.zol" << given;
    QTest::newRow("other kind's name") << 1 << 106 << "abc.zol" << "abc.zol"
                                       << toNuka.arg("abc.zol", "abc.nuk");
    QTest::newRow("no text name") << 1 << 106 << "" << "a.txt" << noName;
    QTest::newRow("missing text") << 1 << 106 << "gone.txt" << "a.txt" << missing.arg("T/gone.txt");
  }

  void nameChecks() {
    QFETCH(int, kind);
    QFETCH(int, fieldId);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    // The panes in two directories, so each path shows where it points.
    const std::string data = dataDir() + "/Data";
    const std::string text = dataDir() + "/Text";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(text);
    window_->SetDirectoryRecord(IDC_DATA_RECORD, data);
    window_->SetDirectoryRecord(IDC_TEXT_RECORD, text);
    chooseType(IDC_DATA_TYPE, kind);
    const bool toText = fieldId == IDC_DATA_NAME;
    write(toText ? data : text, existing.toStdString());

    type(fieldId, typed);
    QTest::mouseClick(item<QPushButton>(toText ? IDC_TO_TEXT : IDC_TO_DATA), Qt::LeftButton);

    QCOMPARE(services().messages.size(), size_t{1});
    const auto& message = services().messages[0];
    QString shown = Utf8(message.text);
    shown.replace(QString::fromStdString(data), "D").replace(QString::fromStdString(text), "T");
    QCOMPARE(shown, expected);
    QCOMPARE(message.title, Sjis("確 認"));
    QCOMPARE(message.owner, MessageOwner::kMainWindow);
    const bool question = expected.contains("取り込みます") || expected.contains("出力します");
    if (question) {
      QCOMPARE(message.style, kMessageQuestionYesNo);
      QCOMPARE(services().beeps, 0);
    } else {
      QCOMPARE(message.style, kMessageStopOk);
      QCOMPARE(services().events, (std::vector{RecordingServices::Event::kBeep,
                                               RecordingServices::Event::kMessage}));
      QCOMPARE(QApplication::focusWidget(), DialogItem(*window_, fieldId));
    }
    // Answered No (or an error): nothing was written.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(data), {}), toText ? 1L : 0L);
    QCOMPARE(std::distance(std::filesystem::directory_iterator(text), {}), toText ? 0L : 1L);
    QCOMPARE(field(fieldId), typed);
  }

  // The bytes of a question, as the user services receive them.
  void questionIsShiftJis() {
    write(dataDir(), "q.zol");
    type(IDC_DATA_NAME, "q");
    QTest::mouseClick(item<QPushButton>(IDC_TO_TEXT), Qt::LeftButton);
    QCOMPARE(services().messages.size(), size_t{1});
    const std::string path = dataDir();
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
    const std::string utf8Name = "\xe5\x95\x8f\xe9\xa1\x8c" "2.zol";  // 問題2.zol
    write(dataDir(), sjisName);
    write(dataDir(), utf8Name);
    window_->RefreshDataPane();
    click(IDC_DATA_LIST, "問題.zol");
    QCOMPARE(field(IDC_DATA_NAME), QStringLiteral("問題.zol"));
    QTest::mouseClick(item<QPushButton>(IDC_TO_TEXT), Qt::LeftButton);
    compose(IDC_DATA_NAME, "問題2");
    QTest::mouseClick(item<QPushButton>(IDC_TO_TEXT), Qt::LeftButton);
    QCOMPARE(services().messages.size(), size_t{2});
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
    type(IDC_DATA_NAME, "abc");
    click(IDC_DATA_LIST, "[sub]");
    QTest::mouseClick(item<QPushButton>(IDC_TO_TEXT), Qt::LeftButton);
    QCOMPARE(dataDir(), start + "/sub");
    QCOMPARE(field(IDC_DATA_NAME), QString());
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

  void fullConversionBothWays() {
    QFETCH(int, kind);
    QFETCH(QString, source);
    QFETCH(QString, collection);
    const std::string data = dataDir() + "/data";
    std::filesystem::create_directory(data);
    std::filesystem::copy_file(test::RealDataDir() + "/" + source.toStdString(),
                               textDir() + "/" + source.toStdString());
    window_->SetDirectoryRecord(IDC_DATA_RECORD, data);
    chooseType(IDC_DATA_TYPE, kind);
    window_->RefreshTextPane();

    services().answers = {MessageAnswer::kYes, MessageAnswer::kYes};
    click(IDC_TEXT_LIST, source, true);  // double click: to the collection
    QVERIFY(entries(IDC_DATA_LIST).contains(collection));
    const std::string collectionPath = data + "/" + collection.toStdString();
    QVERIFY(std::filesystem::file_size(collectionPath) > 16);

    window_->SetDirectoryRecord(IDC_TEXT_RECORD, data);
    window_->RefreshTextPane();
    click(IDC_DATA_LIST, collection);
    QTest::mouseClick(item<QPushButton>(IDC_TO_TEXT), Qt::LeftButton);
    const QString textName = QString(collection).replace(collection.size() - 3, 3, "txt");
    QVERIFY(entries(IDC_TEXT_LIST).contains(textName));
    const std::string written = test::ReadText(data + "/" + textName.toStdString());
    // An empty line and the kind's header open the first problem.
    QVERIFY(written.rfind(kind == 0 ? "\r\n\r\n*ZOLMAR" : "\r\n\r\n*", 0) == 0);
    QCOMPARE(services().messages.size(), size_t{2});
    QVERIFY(services().answers.empty());
  }

  void answerNoChangesNoFile() {
    const std::string dir = dataDir();
    write(dir, "keep.zol", "old collection");
    write(dir, "keep.txt", "old text");
    write(dir, "keep.nuk", "old wall collection");
    window_->RefreshDataPane();
    window_->RefreshTextPane();
    type(IDC_DATA_NAME, "keep");
    QTest::mouseClick(item<QPushButton>(IDC_TO_TEXT), Qt::LeftButton);
    type(IDC_TEXT_NAME, "keep.txt");
    QTest::mouseClick(item<QPushButton>(IDC_TO_DATA), Qt::LeftButton);
    chooseType(IDC_DATA_TYPE, 1);
    QTest::mouseClick(item<QPushButton>(IDC_TO_DATA), Qt::LeftButton);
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
    QTimer::singleShot(0, this, [&] {
      if (byButton) {
        QTest::mouseClick(item<QPushButton>(IDC_EXIT), Qt::LeftButton);
      } else {
        window_->close();
      }
    });
    QTimer timeout;  // stopped with the test, so it cannot end a later loop
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    timeout.start(5000);
    // The application's own loop, as the program runs it.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(services().messages.empty());
  }

  // The options dialog opens for the selected kind; however it closes, the
  // summary is read again.
  void outputImageRefreshesTheSummary() {
    WritePrivateProfileString("ZolmarTextOut", "Keisen", "1", window_->settingsPath());
    QCOMPARE(label(115), QStringLiteral("罫線なし"));
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        opened = true;
        static_cast<QDialog*>(dialog)->reject();
      }
    });
    QTest::mouseClick(item<QPushButton>(IDC_OUTPUT_IMAGE), Qt::LeftButton);
    QVERIFY(opened);
    QCOMPARE(label(115), QStringLiteral("罫線あり"));
  }

  void helpShowsTheDocumentOrSaysItIsMissing() {
    // The build puts the document beside the window program.
    QVERIFY(!FindHelpDocument({QFileInfo(QStringLiteral(ZEBCONV_GUI)).absolutePath()}).isEmpty());
    QVERIFY(FindHelpDocument({QString::fromStdString(box_->home)}).isEmpty());
    QTest::mouseClick(item<QPushButton>(IDC_HELP), Qt::LeftButton);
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
    QTest::newRow("P2") << "Notes.TXT"
                        << "ファイル( notes.txt )はデータファイルではありません。\n\nファイルを再入力して下さい。";
    QTest::newRow("P3") << "Gone" << "ファイル( D/gone.zol )は存在しません。";
  }

  void printChecksTheName() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    type(IDC_DATA_NAME, typed);
    QTest::mouseClick(item<QPushButton>(IDC_PRINT), Qt::LeftButton);
    QCOMPARE(services().messages.size(), size_t{1});
    QCOMPARE(Utf8(services().messages[0].text).replace(QString::fromStdString(dataDir()), "D"),
             expected);
    QCOMPARE(services().beeps, 1);
    QCOMPARE(QApplication::focusWidget(), DialogItem(*window_, IDC_DATA_NAME));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
