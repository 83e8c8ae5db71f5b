// The collection window's outputs, offscreen on the in-memory file system:
// printing (the PDF has the pages that the print preview shows), images of
// one problem or of all, export in a public format, and their failures.
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "viewer/collection_printing.h"
#include "viewer_fixture.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// The pages of a PDF file: its page objects.
int PdfPages(const Bytes& pdf) {
  const QByteArray bytes(reinterpret_cast<const char*>(pdf.data()), static_cast<qsizetype>(pdf.size()));
  // The pattern allows any white space between the two names, and [^s] keeps the page tree's /Type
  // /Pages out of the count: "/Type /Page" before a line end counts once, "/Type /Pages" does not.
  // It finds only page objects that stand as plain text in the file.
  static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page[^s])"));
  // Latin-1 turns each byte into one character, so the binary parts of a PDF cannot fail to decode
  // or swallow a neighbouring byte.
  return static_cast<int>(QString::fromLatin1(bytes).count(page));
}

}  // namespace

// Each test opens Sample() in the window, asks for one output through the same calls the window's
// commands use, and then checks the files in memory and the last message. Sample() holds four
// problems; the page, file and line counts expected below all follow from that number.
class CollectionOutputsTest : public ViewerFixture {
  Q_OBJECT

  Bytes Sample() { return ZolmarCollection({kUniqueGrid, kNoSolutionGrid, kSeveralGrid, kRuleBrokenGrid}); }

  // The destination is fixed, so a test that prints this choice finds the result in /c/out.pdf.
  // Fields of the choice not named here keep their defaults.
  viewer::PrintChoice ToPdf(bool grid, int perPage, bool solutions, bool booklet) {
    viewer::PrintChoice choice;
    choice.grid = grid;
    choice.options.perPage = perPage;
    choice.options.solutions = solutions;
    choice.options.booklet = booklet;
    choice.destination = PrintDestination::PdfFile("/c/out.pdf");
    return choice;
  }

  // Returns -1 when the dialog holds no preview widget; the caller's check for more than zero
  // pages turns that into a failure.
  int PreviewPages(const viewer::PrintChoice& choice) {
    QPrintPreviewDialog* preview =
        viewer::OpenPrintPreview(window_.get(), box_->context, window_->editor().keeper(), choice);
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    if (!pages) return -1;
    // pageCount() tells the pages of the last layout, so the layout is run here before the count
    // is read.
    pages->updatePreview();
    const int count = pages->pageCount();
    preview->close();
    return count;
  }

 private slots:
  // QtTest calls this after each test function and each data row, also after a failed one, so
  // every row starts with its own OpenOn().
  void cleanup() { Close(); }

  // What is printed has the pages that the preview shows, for each layout
  // and choice.
  void printedPagesAreThePreviewsPages_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<bool>("solutions");
    QTest::addColumn<bool>("booklet");
    QTest::addColumn<int>("pages");  // -1: as many as the preview shows
    // A perPage of 0 sets no fixed number, and all four problems are expected on one page.
    QTest::newRow("grid, as many as fit") << true << 0 << false << false << 1;
    QTest::newRow("grid, one a page") << true << 1 << false << false << 4;
    // Four problems at two a page fill two pages; the solutions bring the total to four.
    QTest::newRow("grid, with solutions") << true << 2 << true << false << 4;
    // One problem a page would make four pages; the booklet puts two of them on each printed page,
    // hence two.
    QTest::newRow("booklet") << true << 1 << false << true << 2;
    QTest::newRow("text layout") << false << 0 << false << false << -1;
  }
  void printedPagesAreThePreviewsPages() {
    QFETCH(bool, grid);
    QFETCH(int, perPage);
    QFETCH(bool, solutions);
    QFETCH(bool, booklet);
    QFETCH(int, pages);
    QVERIFY(OpenOn(kZolPath, Sample()));
    const viewer::PrintChoice choice = ToPdf(grid, perPage, solutions, booklet);
    const int previewed = PreviewPages(choice);
    // Without this, a preview and a PDF that were both empty would agree and the row would pass.
    QVERIFY(previewed > 0);
    if (pages > 0) QCOMPARE(previewed, pages);
    QVERIFY(window_->PrintWith(choice));
    QCOMPARE(PdfPages(OnDisk("/c/out.pdf")), previewed);
    QVERIFY(box_->services.messages.empty());
  }

  // Ctrl+P opens the print dialog, whose choices reach the printout.
  void printDialogPrintsTheChoice() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    // Queued before the key press, because the dialog runs inside Press() and the test goes on
    // only once it is closed. A QVERIFY that fails in here leaves just the lambda, not the test
    // function.
    QTimer::singleShot(0, [this] {
      auto* dialog = window_->findChild<viewer::PrintChoiceDialog*>();
      QVERIFY(dialog);
      auto* perPage = dialog->findChild<QComboBox*>(QStringLiteral("perPage"));
      // The entry is looked up by its value, one problem a page, and not by its position. This
      // gives the four pages counted at the end.
      perPage->setCurrentIndex(perPage->findData(1));
      auto* destination = dialog->findChild<QComboBox*>(QStringLiteral("destination"));
      destination->setCurrentIndex(destination->count() - 1);  // a PDF file
      // Choosing the PDF entry proposes the collection's own path with the extension changed:
      // /c/puzzles.zol gives /c/puzzles.pdf.
      QCOMPARE(dialog->choice().destination.name, std::string("/c/puzzles.pdf"));
      dialog->findChild<QPushButton*>(QStringLiteral("print"))->click();
    });
    window_->slotList()->setFocus();
    Press(QKeySequence::Print);
    QCOMPARE(PdfPages(OnDisk("/c/puzzles.pdf")), 4);
  }

  // Images of the selected problem, or of all, with their solutions.
  void imagesOfOneOrAll_data() {
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("solutions");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("selected") << false << false << QStringList{"/c/img/puzzles-002.svg"};
    // The solution comes first because the written files are compared in the order Files() lists
    // them, and '-' sorts before '.'.
    QTest::newRow("selected, with its solution")
        << false << true << QStringList{"/c/img/puzzles-002-solution.svg", "/c/img/puzzles-002.svg"};
    QTest::newRow("all") << true << false
                         << QStringList{"/c/img/puzzles-001.svg", "/c/img/puzzles-002.svg", "/c/img/puzzles-003.svg",
                                        "/c/img/puzzles-004.svg"};
  }
  void imagesOfOneOrAll() {
    QFETCH(bool, all);
    QFETCH(bool, solutions);
    QFETCH(QStringList, files);
    QVERIFY(OpenOn(kZolPath, Sample()));
    box_->memory.AddDirectory("/c/img");
    // Slots count from 0 and file names from 1, so slot 1 gives puzzles-002. With `all` set the
    // selection does not limit what is written.
    window_->SelectSlot(1);
    viewer::ImageChoice choice;
    choice.extension = "svg";
    choice.all = all;
    choice.solutions = solutions;
    choice.folder = "/c/img";
    QVERIFY(window_->SaveImagesWith(choice));
    QStringList written;
    // The collection itself lies in /c, outside the image folder, and is left out here.
    for (const std::string& file : box_->memory.Files())
      if (file.starts_with("/c/img/")) written << QString::fromStdString(file);
    QCOMPARE(written, files);
    QVERIFY2(lastMessage().contains(QStringLiteral("保存しました")), qPrintable(lastMessage()));
  }

  // Export writes every problem in the format chosen.
  void exportWritesTheFormat() {
    QVERIFY(OpenOn(kZolPath, Sample()));
    QVERIFY(window_->ExportWith("line", "/c/out.txt"));
    const Bytes text = OnDisk("/c/out.txt");
    const QString written = QString::fromLatin1(reinterpret_cast<const char*>(text.data()), text.size());
    // One line for each problem, the last one ended too.
    QCOMPARE(written.count(QLatin1Char('\n')), 4);
    // The line format writes an empty cell as '.', where the grid constant has '0': cells 003 come
    // out as ..3.
    QVERIFY(written.startsWith(QString::fromLatin1(kUniqueGrid).replace(QLatin1Char('0'), QLatin1Char('.'))));
    QVERIFY2(lastMessage().startsWith(QStringLiteral("4問をline形式で")), qPrintable(lastMessage()));
  }

  // An export over a file that the window reads is refused before anything
  // is written, in the command line's words, and the file stays as it was.
  void exportOverAnInputIsRefused_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::newRow("the settings file")
        << "/c/zebconv.ini" << "will not write /c/zebconv.ini: it is /c/zebconv.ini, which this run reads";
    QTest::newRow("the collection") << kZolPath << "will not export /c/puzzles.zol over itself";
  }
  void exportOverAnInputIsRefused() {
    QFETCH(QString, output);
    QFETCH(QString, message);
    QVERIFY(OpenOn(kZolPath, Sample()));
    const Bytes settings = {'[', 'a', ']', '\r', '\n', 'x', '=', '1', '\r', '\n'};
    // Known contents, so that the comparison after the refusal can show that no byte changed.
    box_->memory.SetContents("/c/zebconv.ini", settings);
    const Bytes collection = OnDisk(kZolPath);
    QVERIFY(!window_->ExportWith("line", output.toStdString()));
    QCOMPARE(lastMessage(), message);
    QCOMPARE(box_->services.messages.back().style, kMessageStopOk);
    QVERIFY(OnDisk("/c/zebconv.ini") == settings);
    QVERIFY(OnDisk(kZolPath) == collection);
    // The collection and the settings file alone: a temporary or partial output left behind would
    // be a third.
    QCOMPARE(box_->memory.Files().size(), std::size_t{2});
  }

  // An output that cannot be written is told with the file and the cause;
  // nothing is left half-written.
  void outputFailuresAreTold_data() {
    QTest::addColumn<QString>("output");
    QTest::newRow("export to a read-only file") << "export";
    QTest::newRow("PDF on a full disk") << "pdf";
    QTest::newRow("images on a full disk") << "images";
  }
  void outputFailuresAreTold() {
    QFETCH(QString, output);
    QVERIFY(OpenOn(kZolPath, Sample()));
    if (output == "export") {
      box_->memory.SetContents("/c/out.txt", {'o', 'l', 'd'});
      box_->memory.SetPermissions("/c/out.txt", 0444);
      QVERIFY(!window_->ExportWith("line", "/c/out.txt"));
      QVERIFY(OnDisk("/c/out.txt") == (Bytes{'o', 'l', 'd'}));
      QVERIFY2(lastMessage().contains(QStringLiteral("/c/out.txt")), qPrintable(lastMessage()));
    } else if (output == "images") {
      // The cause in the window's words, not the command line's.
      box_->memory.AddDirectory("/c/img");
      // Armed after OpenOn(), so the fault meets the export of the images and not the opening. The
      // message must name the first image, although all four were asked for.
      box_->faults.Arm(FileOp::kWrite, 1, FaultKind::kDiskFull);
      viewer::ImageChoice choice;
      choice.extension = "svg";
      choice.all = true;
      choice.folder = "/c/img";
      QVERIFY(!window_->SaveImagesWith(choice));
      QVERIFY(!box_->memory.Contents("/c/img/puzzles-001.svg"));
      QCOMPARE(lastMessage(), QStringLiteral("ファイル( /c/img/puzzles-001.svg )に書き込めません。\n\n"
                                             "原因: デバイスに空き領域がありません。"));
    } else {
      box_->faults.Arm(FileOp::kWrite, 1, FaultKind::kDiskFull);
      QVERIFY(!window_->PrintWith(ToPdf(true, 0, false, false)));
      QVERIFY(!box_->memory.Contents("/c/out.pdf"));
      QVERIFY2(lastMessage().contains(QStringLiteral("/c/out.pdf")), qPrintable(lastMessage()));
    }
    // Shared by the three branches: whatever the output, its failure is shown as a stop message.
    QCOMPARE(box_->services.messages.back().style, kMessageStopOk);
  }
};

QTEST_MAIN(CollectionOutputsTest)
#include "collection_outputs_test.moc"
