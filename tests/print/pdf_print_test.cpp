// Whole collections printed through the real Qt surface to PDF by the print
// command, and read back with pdftotext.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <regex>

#include "nukanuka/nukanuka_runs.h"
#include "pdf_reader.h"
#include "printer/pdf_surface.h"
#include "printer/print_document.h"
#include "print_prediction.h"
#include "run_print_command.h"
#include "run_program.h"
#include "zolmar/zolmar_runs.h"

namespace zeb::test {
namespace {

// The problem numbers of the headers, in the order the PDF's text shows them.
std::vector<int> HeaderNumbers(const std::string& pdfPath, int pages) {
  std::vector<int> numbers;
  const std::regex header("\xe5\x95\x8f\xe9\xa1\x8c\xe7\x95\xaa\xe5\x8f\xb7([0-9]{3})");  // 問題番号
  for (int page = 1; page <= pages; ++page) {
    const std::string text = PdfText(pdfPath, page);
    for (std::sregex_iterator it(text.begin(), text.end(), header), end; it != end; ++it)
      numbers.push_back(std::stoi((*it)[1]));
  }
  return numbers;
}

std::vector<int> OneTo(int n) {
  std::vector<int> numbers;
  for (int i = 1; i <= n; ++i) numbers.push_back(i);
  return numbers;
}

// The byte counts of the placement hold on paper only if every half-width
// character takes one column and every double-byte one exactly two.
TEST(PdfSurfaceTest, FontGivesWholeColumnsAtPrinterResolution) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kPrintResolution);
  const PdfSurface surface(writer);
  const QFont font = PrintFont(kPrintResolution);
  EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(kPrintFontFamily));
  const QFontMetricsF metrics(font, &writer);
  const int column = surface.AverageCharWidth();
  EXPECT_GT(column, 0);
  EXPECT_GT(surface.LineAdvance(), column);
  for (const char* half : {"0", "|", "+", "-", "#", ".", "A", "z", "\xef\xbd\xb1" /* ｱ */}) {
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8(half)), column) << half;
  }
  for (const char* full : {"\xef\xbc\x90" /* ０ */, "\xe2\x88\xa5" /* ∥ */, "\xef\xbd\x9c" /* ｜ */,
                           "\xef\xbc\x8b" /* ＋ */, "\xe2\x96\xa0" /* ■ */, "\xe3\x80\x80" /* 　 */,
                           "\xe5\x95\x8f" /* 問 */}) {
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8(full)), 2 * column) << full;
  }
}

class PdfPrintTest : public testing::Test {
 protected:
  TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string pdf = dir.File("out.pdf");
};

TEST_F(PdfPrintTest, RealZolmarCollectionFullWidthRuled) {
  const std::string collection = dir.File("euler.zol");
  ASSERT_TRUE(TextToZolmar(settings, collection, RealDataDir() + "/euler-096-sudoku-50-grids-crlf.txt").ok());
  WriteSettingsFile(settings, "ZolmarTextOut", {"Hankaku=0", "Keisen=1"});

  ASSERT_EQ(RunPrintWords({"--settings", settings, "--pdf", pdf, collection}), 0);

  const PredictedPrint predicted =
      PredictPrint(true, settings, collection, PrintDestination::PdfFile(pdf));
  EXPECT_GT(predicted.pages, 1);
  ExpectPdfShows(pdf, predicted, TextOutputBlocks(true, settings, collection));
  EXPECT_EQ(HeaderNumbers(pdf, predicted.pages), OneTo(50));
}

TEST_F(PdfPrintTest, RealNukaNukaCollectionWithOptionsSetForTheRun) {
  const std::string collection = dir.File("janko.nuk");
  ASSERT_TRUE(TextToNukaNuka(settings, collection,
                             RealDataDir() + "/nurikabe-janko-9-grids-with-solutions-crlf.txt")
                  .ok());
  ASSERT_EQ(RunPrintWords({"--settings", settings, "--set", "Keisen=1", "--pdf", pdf, collection}), 0);

  // The same option for the prediction and the text output, from the file.
  WriteSettingsFile(settings, "NukaNukaTextOut", {"Keisen=1"});
  const PredictedPrint predicted =
      PredictPrint(false, settings, collection, PrintDestination::PdfFile(pdf));
  const auto textBlocks = TextOutputBlocks(false, settings, collection);
  ASSERT_EQ(textBlocks.size(), 9u);
  ExpectPdfShows(pdf, predicted, textBlocks);
  EXPECT_EQ(HeaderNumbers(pdf, predicted.pages), OneTo(9));
}

TEST_F(PdfPrintTest, HalfWidthHeadersSideBySideDoNotOverprint) {
  const std::string collection = dir.File("plain.zol");
  WriteBytes(collection, ZolmarCollectionOf(100));
  ASSERT_EQ(RunPrintWords({"--settings", settings, "--set", "Kuuhaku=1", "--pdf", pdf, collection}), 0);
  WriteSettingsFile(settings, "ZolmarTextOut", {"Kuuhaku=1"});
  const PredictedPrint predicted =
      PredictPrint(true, settings, collection, PrintDestination::PdfFile(pdf));
  ExpectPdfShows(pdf, predicted, TextOutputBlocks(true, settings, collection));
  EXPECT_EQ(HeaderNumbers(pdf, predicted.pages), OneTo(100));
}

// The largest problem a collection holds, in the plainest and the widest text
// layout: it fits no page at the usual type size, so it gets a page of its own
// in smaller type, whole, with the pages of its neighbours around it.
TEST_F(PdfPrintTest, HundredByHundredNukaNukaProblemIsPrintedWhole) {
  const std::string collection = dir.File("large.nuk");
  WriteBytes(collection, NukaNukaCollection({{1, 3, 2, 1}, {1, 100, 100, 2}, {1, 3, 2, 3}}));
  for (const std::vector<std::string>& keys :
       {std::vector<std::string>{}, std::vector<std::string>{"Hankaku=0", "Keisen=1"}}) {
    SCOPED_TRACE(keys.size());
    WriteSettingsFile(settings, "NukaNukaTextOut", keys);
    ASSERT_EQ(RunPrintWords({"--settings", settings, "--pdf", pdf, collection}), 0);
    ASSERT_EQ(PdfPageCount(pdf), 3);
    const auto textBlocks = TextOutputBlocks(false, settings, collection);
    ASSERT_EQ(textBlocks.size(), 3u);
    const std::vector<std::string> printed = ComparableLines(PdfText(pdf, 2));
    const std::vector<std::string> expected = ComparableLines(textBlocks[1]);
    ASSERT_EQ(printed.size(), expected.size());
    for (size_t line = 0; line < expected.size(); ++line) {
      // Every row whole: its first and its last cell, and all between.
      EXPECT_EQ(printed[line], expected[line]) << "line " << line;
    }
    EXPECT_EQ(ComparableLines(PdfText(pdf, 3)), ComparableLines(textBlocks[2]))
        << "the next problem begins a page of its own, at the usual size";
  }
}

TEST_F(PdfPrintTest, EmptyCollectionPrintsOneBlankPage) {
  const std::string collection = dir.File("empty.nuk");
  WriteBytes(collection, NukaNukaCollection({}));
  ASSERT_EQ(RunPrintWords({"--pdf", pdf, "--settings", settings, collection}), 0);
  EXPECT_EQ(PdfPageCount(pdf), 1);
  EXPECT_TRUE(ComparableLines(PdfText(pdf, 1)).empty());
}

// The whole path a user takes: zebconv hands the command to the window
// program, which must print without a display.
TEST_F(PdfPrintTest, ZebconvPrintWorksWithoutADisplay) {
  const std::string collection = dir.File("c.zol");
  WriteBytes(collection, ZolmarCollectionOf(20));
  const ProgramResult run =
      RunProgram(ZEBCONV_BIN_DIR "/zebconv", {"print", "--pdf", pdf, collection}, "",
                 {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "HOME=" + dir.path(),
                  "XDG_CONFIG_HOME=" + dir.path()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(HeaderNumbers(pdf, PdfPageCount(pdf)), OneTo(20));
}

}  // namespace
}  // namespace zeb::test
