// What the main window tells after a confirmed command: the failure with its
// cause, the target selected after a success, a target that is its source
// refused, and printing without a default printer.
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/shift_jis.h"
#include "test_files.h"
#include "ui/main_dialog.h"
#include "window_sandbox.h"
#include "zolmar/zolmar_sample.h"

using namespace zeb;
using namespace zeb::test;
using PaneId = CMainDialog::PaneId;

namespace {

// A ZOLMAR grid as typed by hand.
const char* kOneGrid =
    "003020600\r\n900305001\r\n001806400\r\n008102900\r\n700000008\r\n"
    "006708200\r\n002609500\r\n800203009\r\n005010300\r\n";

void WriteSampleCollection(const std::string& path) {
  const auto& bytes = ZolmarSampleCollection();
  WriteBytes(path, Bytes(bytes.begin(), bytes.end()));
}

}  // namespace

class WindowOutcomesTest : public MainWindowFixture {
  Q_OBJECT

  // Both panes in their own directories (created when missing) and listed.
  void placePanes(const std::string& data, const std::string& text) {
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(text);
    window_->SetDirectoryRecord(PaneId::kData, data);
    window_->SetDirectoryRecord(PaneId::kText, text);
    window_->RefreshDataPane();
    window_->RefreshTextPane();
  }
  // Types `name` into the pane's field and presses its command, answering Yes.
  void convert(PaneId from, const QString& name) {
    services().answers = {MessageAnswer::kYes};
    const bool toText = from == PaneId::kData;
    TypeInto(*item<QLineEdit>(toText ? "dataName" : "textName"), name);
    QTest::mouseClick(item<QPushButton>(toText ? "toText" : "toData"), Qt::LeftButton);
  }

 private slots:
  void init() { QVERIFY(OpenWindow()); }
  void cleanup() { CloseWindow(); }

  // A folder in which no file can be created, in either direction: sysfs
  // refuses every new file, also to root; a folder without write permission
  // refuses it to everyone but root.
  void failedConversionIsTold_data() {
    QTest::addColumn<bool>("toText");
    QTest::addColumn<QString>("folder");  // "sysfs" or "read-only"
    QTest::newRow("to text, sysfs") << true << "sysfs";
    QTest::newRow("to collection, sysfs") << false << "sysfs";
    QTest::newRow("to text, read-only folder") << true << "read-only";
    QTest::newRow("to collection, read-only folder") << false << "read-only";
  }
  void failedConversionIsTold() {
    QFETCH(bool, toText);
    QFETCH(QString, folder);
    if (folder == "read-only" && geteuid() == 0) QSKIP("root writes into a read-only folder");
    std::string refusing = "/sys";
    if (folder == "read-only") {
      refusing = box_->root.File("locked");
      std::filesystem::create_directory(refusing);
      ::chmod(refusing.c_str(), 0555);
    }
    const std::string mine = box_->root.File("mine");
    placePanes(toText ? mine : refusing, toText ? refusing : mine);
    if (toText) {
      WriteSampleCollection(mine + "/a.zol");
    } else {
      WriteText(mine + "/a.txt", kOneGrid);
    }
    convert(toText ? PaneId::kData : PaneId::kText, toText ? "a.zol" : "a.txt");

    QCOMPARE(services().messages.size(), size_t{2});  // the question, then the failure
    const auto& failure = services().messages.back();
    const std::string target = refusing + (toText ? "/a.txt" : "/a.zol");
    QCOMPARE(FromSjis(failure.text),
             QString::fromStdString("ファイル( " + target +
                                    " )を作成できません。\n\n原因: アクセスが許可されていません。"));
    QCOMPARE(failure.title, Utf8ToSjis("エラー"));
    QCOMPARE(failure.style, kMessageStopOk);
    QCOMPARE(failure.owner, MessageOwner::kMainWindow);
    QCOMPARE(services().beeps, 1);
    QVERIFY(!Exists(target));
    ::chmod(refusing.c_str(), 0755);
  }

  // A text that a killed append left half extended: the run cuts it back
  // before it appends, and the window tells so before the new block shows.
  void undoneAppendIsTold() {
    const std::string data = box_->root.File("data");
    const std::string text = box_->root.File("text");
    placePanes(data, text);
    WriteSampleCollection(data + "/a.zol");
    WriteText(text + "/a.txt", "old\r\nhalf a blo");
    struct stat info;
    QCOMPARE(::stat((text + "/a.txt").c_str(), &info), 0);
    WriteText(text + "/.a.txt.zebconv-journal", "zebconv append journal\n" + std::to_string(info.st_dev) + " " +
                                                   std::to_string(info.st_ino) + " 5\n");
    convert(PaneId::kData, "a.zol");

    QCOMPARE(services().messages.size(), size_t{2});  // the question, then the notice
    const auto& notice = services().messages.back();
    QCOMPARE(FromSjis(notice.text),
             QString::fromStdString("ファイル( " + text + "/a.txt )への前回の追加は途中で中断されていたため、"
                                    "取り消しました。\n\n5 バイトに戻しました。"));
    QCOMPARE(notice.style, kMessageInformationOk);
    QCOMPARE(notice.owner, MessageOwner::kMainWindow);
    QCOMPARE(services().beeps, 0);
    const std::string after = ReadText(text + "/a.txt");
    QVERIFY(after.rfind("old\r\n\r\n\r\n*", 0) == 0);  // the old text, CR LF, the block
    QVERIFY(!Exists(text + "/.a.txt.zebconv-journal"));
  }

  // A text without a problem leaves the collection as it was, and says so.
  void noProblemFoundIsTold() {
    const std::string data = box_->root.File("data");
    const std::string text = box_->root.File("text");
    placePanes(data, text);
    WriteText(text + "/notes.txt", "just some notes\r\n");
    WriteText(data + "/notes.zol", "precious");
    convert(PaneId::kText, "notes.txt");
    QCOMPARE(lastText(), QString::fromStdString("ファイル( " + text +
                                                "/notes.txt )に問題が見つかりません。"));
    QCOMPARE(services().messages.back().title, Utf8ToSjis("エラー"));
    QCOMPARE(ReadText(data + "/notes.zol"), std::string("precious"));
  }

  // Files that a conversion must not use as they are: refused, left as they
  // were, and the window says why.
  void refusedFileIsTold_data() {
    QTest::addColumn<bool>("toText");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a text named as a collection") << true << "ZOLMAR のデータファイルではありません";
    QTest::newRow("a read-only collection") << false << "読み取り専用です";
  }
  void refusedFileIsTold() {
    QFETCH(bool, toText);
    QFETCH(QString, cause);
    const std::string data = box_->root.File("data");
    const std::string text = box_->root.File("text");
    placePanes(data, text);
    const std::string collection = data + "/a.zol";
    if (toText) {
      WriteText(collection, std::string(kOneGrid) + "\r\n" + kOneGrid);
    } else {
      WriteSampleCollection(collection);
      ::chmod(collection.c_str(), 0444);
      WriteText(text + "/a.txt", kOneGrid);
    }
    const std::string before = ReadText(collection);
    convert(toText ? PaneId::kData : PaneId::kText, "a." + QString(toText ? "zol" : "txt"));
    QCOMPARE(lastText(), QString::fromStdString("ファイル( " + collection + " )は使えません。\n\n原因: ") + cause +
                             QStringLiteral("。"));
    QCOMPARE(ReadText(collection), before);
    if (toText) QVERIFY(!Exists(text + "/a.txt"));  // no text made for what is no collection
  }

  // After a success the new or extended file is selected and in view in the
  // other pane; the name fields stay as they were.
  void successSelectsTheTarget_data() {
    QTest::addColumn<bool>("toText");
    QTest::newRow("to text") << true;
    QTest::newRow("to collection") << false;
  }
  void successSelectsTheTarget() {
    QFETCH(bool, toText);
    const std::string data = box_->root.File("data");
    const std::string text = box_->root.File("text");
    std::filesystem::create_directories(text);
    // Enough names before the target's that it starts out of view.
    for (int i = 0; i < 80; ++i) WriteText(text + "/" + std::to_string(100 + i) + ".txt", "x");
    WriteText(text + "/zz.txt", kOneGrid);
    std::filesystem::create_directories(data);
    for (int i = 0; i < 80; ++i) WriteText(data + "/" + std::to_string(100 + i) + ".zol", "x");
    WriteSampleCollection(data + "/zz.zol");
    placePanes(data, text);
    QListWidget* target = item<QListWidget>(toText ? "textList" : "dataList");
    QLineEdit* targetField = item<QLineEdit>(toText ? "textName" : "dataName");
    TypeInto(*targetField, "kept");

    convert(toText ? PaneId::kData : PaneId::kText, toText ? "zz" : "zz.txt");
    QCOMPARE(services().messages.size(), size_t{1});  // the question alone
    QVERIFY(target->currentItem());
    QCOMPARE(target->currentItem()->text(), toText ? QStringLiteral("zz.txt") : QStringLiteral("zz.zol"));
    QVERIFY(target->currentItem()->isSelected());
    QVERIFY(target->viewport()->rect().contains(target->visualItemRect(target->currentItem())));
    QCOMPARE(targetField->text(), QStringLiteral("kept"));
  }

  // A target that is its source is refused before the question: nothing is
  // asked and nothing written.
  void targetThatIsTheSourceIsRefused_data() {
    QTest::addColumn<bool>("toText");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");  // D/ and T/ for the panes' directories
    // (both panes in one directory for the first row)
    QTest::newRow("a.zol.txt, its own text") << true << "a.zol.txt"
                                             << "変換先のファイル( D/a.zol.txt )は変換元と同じファイルです。"
                                                "\n\n変換できません。";
    QTest::newRow("a.txt.zol, a collection") << false << "a.txt.zol" << "データファイルは指定できません。";
    QTest::newRow("a linked collection") << false << "linked.txt"
                                         << "変換先のファイル( D/linked.zol )は変換元と同じファイルです。"
                                            "\n\n変換できません。";
  }
  void targetThatIsTheSourceIsRefused() {
    QFETCH(bool, toText);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const std::string data = box_->root.File("data");
    const std::string text = toText ? data : box_->root.File("text");
    std::filesystem::create_directories(text);
    std::filesystem::create_directories(data);
    const std::string source = (toText ? data : text) + "/" + name.toStdString();
    WriteSampleCollection(source);
    if (name == "linked.txt") {
      WriteText(source, kOneGrid);
      QCOMPARE(::link(source.c_str(), (data + "/linked.zol").c_str()), 0);
    }
    const Bytes before = ReadBytes(source);
    placePanes(data, text);
    convert(toText ? PaneId::kData : PaneId::kText, name);

    QCOMPARE(services().messages.size(), size_t{1});
    QString shown = lastText();
    shown.replace(QString::fromStdString(data), "D");
    shown.replace(QString::fromStdString(text), "T");
    QCOMPARE(shown, expected);
    QCOMPARE(services().messages.back().style, kMessageStopOk);
    QCOMPARE(services().answers.size(), size_t{1});  // never asked
    QVERIFY(ReadBytes(source) == before);
  }

  // Without a default printer the user is told so and offered the print
  // dialog; cancelled, nothing is printed; a PDF file chosen, it is written.
  // A collection that cannot be read is told after the job.
  void noPrinterOffersThePrintDialog_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("readable");
    QTest::newRow("cancelled") << false << true;
    QTest::newRow("PDF file") << true << true;
    QTest::newRow("collection unreadable") << true << false;
  }
  void noPrinterOffersThePrintDialog() {
    QFETCH(bool, accept);
    QFETCH(bool, readable);
    const std::string data = box_->root.File("data");
    placePanes(data, data);
    if (readable) {
      WriteSampleCollection(data + "/c.zol");
    } else {
      WriteText(data + "/c.zol", "abc");  // neither layout: the upgrade gives up
    }
    bool offered = false;
    QString proposed;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      offered = true;
      proposed = dialog->printer()->outputFileName();
      if (accept) {
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
    poll.start(10);
    QTimer::singleShot(10000, this, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    TypeInto(*item<QLineEdit>("dataName"), "c");
    QTest::mouseClick(item<QPushButton>("print"), Qt::LeftButton);
    poll.stop();

    QVERIFY(offered);
    QCOMPARE(proposed, QString::fromStdString(data + "/c.pdf"));
    QCOMPARE(services().messages.size(), readable ? size_t{1} : size_t{2});
    QCOMPARE(FromSjis(services().messages[0].text),
             QStringLiteral("プリンタが設定されていません。\n\n"
                            "印刷先のプリンタまたはPDFファイルを選んで下さい。"));
    QCOMPARE(services().messages[0].style, kMessageInformationOk);
    QVERIFY(window_->isEnabled());
    if (!readable) {
      QCOMPARE(lastText(), QString::fromStdString(
                               "ファイル( " + data + "/c.zol )を現在の形式に変換できません。\n\n"
                               "原因: 現在の形式のデータファイルではありません。"));
      QCOMPARE(ReadText(data + "/c.zol"), std::string("abc"));
      QCOMPARE(services().messages.back().title, Utf8ToSjis("エラー"));
    } else if (accept) {
      QVERIFY(ReadText(data + "/c.pdf").rfind("%PDF", 0) == 0);
    } else {
      QCOMPARE(std::distance(std::filesystem::directory_iterator(data), {}), 1L);  // c.zol alone
    }
  }

 public:
  WindowOutcomesTest() {
    // No CUPS server: the system has no default printer.
    setenv("CUPS_SERVER", "/nonexistent/zebconv-test-cups.sock", 1);
  }
};

QTEST_MAIN(WindowOutcomesTest)
#include "window_outcomes_test.moc"
