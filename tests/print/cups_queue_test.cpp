// Printing through a real CUPS queue that writes what it receives to a
// directory. Run by cups_print_test.sh, which starts the CUPS server, makes the
// queue the default destination and names both in the environment; elsewhere
// these tests are skipped.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "printer/print_dialog.h"
#include "printer/print_job.h"
#include "print_prediction.h"
#include "run_print_command.h"
#include "run_program.h"
#include "test_context.h"
#include "zolmar/zolmar_description.h"

namespace zeb::test {
namespace {

namespace fs = std::filesystem;

// Paths of the PDFs in the output directory, sorted because directory_iterator visits entries in
// no specified order.
std::vector<std::string> ReceivedJobs(const std::string& outDir) {
  std::vector<std::string> jobs;
  for (const auto& entry : fs::directory_iterator(outDir)) {
    if (entry.path().extension() == ".pdf") jobs.push_back(entry.path().string());
  }
  std::sort(jobs.begin(), jobs.end());
  return jobs;
}

class CupsQueueTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* out = std::getenv("ZEBCONV_TEST_CUPS_OUT");
    const char* queue = std::getenv("ZEBCONV_TEST_CUPS_QUEUE");
    // A skip in SetUp also keeps the test body from running, so no test prints without the queue.
    if (!out || !queue) GTEST_SKIP() << "needs the CUPS server of cups_print_test.sh";
    outDir = out;
    queueName = queue;
    WriteBytes(collection, ZolmarCollectionOf(30));
    WriteSettingsFile(settings, "ZolmarTextOut", {"Keisen=1"});
    // Counted before the test prints, since PDFs of earlier tests stay in the shared directory:
    // with 2 there already, NextJob waits for a third.
    jobsBefore = ReceivedJobs(outDir).size();
  }

  // The PDF of the next job that the queue's backend has written, or "" when
  // none came within `wait`.
  std::string NextJob(std::chrono::seconds wait = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
      const auto jobs = ReceivedJobs(outDir);
      if (jobs.size() > jobsBefore) return jobs.back();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
  }

  // Compares the PDF with a prediction made from the same settings and collection for this queue.
  // The assertion on an empty path returns from this helper only, not from the calling test.
  void ExpectTheWholeCollection(const std::string& job) {
    ASSERT_FALSE(job.empty()) << "no job reached the queue";
    const PredictedPrint predicted =
        PredictPrint(true, settings, collection, PrintDestination::Printer(queueName));
    ExpectPdfShows(job, predicted, TextOutputBlocks(true, settings, collection));
  }

  std::string outDir, queueName;
  size_t jobsBefore = 0;
  TestContext context;
  // Declared before the two paths below, whose initializers call it; members are initialized in
  // declaration order.
  TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string collection = dir.File("c.zol");
};

TEST_F(CupsQueueTest, TheQueueIsTheDefaultDestination) {
  const auto destination = DefaultPrintDestination();
  ASSERT_TRUE(destination.has_value());
  EXPECT_EQ(destination->kind, PrintDestination::Kind::kPrinter);
  EXPECT_EQ(destination->name, queueName);
}

// No destination is named on the command line, so the job can reach the queue only as the default.
TEST_F(CupsQueueTest, PrintCommandWithoutDestinationPrintsOnTheDefault) {
  ASSERT_EQ(RunPrintWords({"--settings", settings, collection}), 0);
  ExpectTheWholeCollection(NextJob());
}

TEST_F(CupsQueueTest, PrintButtonJobReachesTheDefaultDestination) {
  QWidget mainWindow;
  mainWindow.show();
  PrintCollection(context, &mainWindow, kKindZolmar, settings, collection);
  ExpectTheWholeCollection(NextJob());
}

TEST_F(CupsQueueTest, CancelledJobNeverReachesTheQueue) {
  QWidget mainWindow;
  mainWindow.show();
  bool clicked = false;
  // Queued before PrintCollection is called, because the click has to happen while that call is
  // still running; the timer fires once events are processed there.
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<PrintDialog*>(widget);
      if (!dialog || !dialog->isVisible()) continue;
      DialogItemAs<QPushButton>(*dialog, kPrintCancelButtonId)->click();
      clicked = true;
    }
  });
  PrintCollection(context, &mainWindow, kKindZolmar, settings, collection);
  // Without a click nothing was cancelled, and the checks below would say nothing about
  // cancelling.
  ASSERT_TRUE(clicked);
  // An empty result comes only after the full wait, so a passing run spends three seconds here.
  EXPECT_EQ(NextJob(std::chrono::seconds(3)), "");
  // Nor is it waiting in the queue.
  const std::string lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat")).toStdString();
  ASSERT_FALSE(lpstat.empty());
  // With -o and a queue name, lpstat lists that queue's pending jobs; a job held there would have
  // written no PDF and escaped the check above.
  const ProgramResult queued = RunProgram(lpstat, {"-o", queueName});
  EXPECT_EQ(queued.out, "");
}

}  // namespace
}  // namespace zeb::test
