// The print job of the main window on the offscreen platform: the real "印 刷"
// dialog, the disabled main window, and cancelling through the dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cerrno>
#include <functional>

#include "pdf_reader.h"
#include "printer/print_dialog.h"
#include "printer/print_job.h"
#include "print_prediction.h"
#include "test_context.h"
#include "zolmar/zolmar_description.h"

namespace zeb::test {
namespace {

// Runs print jobs to a PDF file and watches them from inside, through a zero-delay timer that
// fires when the job first lets the event loop run. The callback looks for the dialog among the
// top-level widgets, notes its state in the fixture and then performs the test's action on it.
// RunPrintJob returns when the job is over, so the timer must be set before the call. Afterwards
// the tests compare the notes, the report and the files in the directory. A last test needs no
// window and checks the sentence for each failed step.
PrintDialog* VisiblePrintDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<PrintDialog*>(widget);
    if (dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

// Hidden dialogs count too, so a result of 0 means that the dialog was destroyed and not just
// hidden. The comparison adds 0 or 1 per widget.
int PrintDialogCount() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) count += qobject_cast<PrintDialog*>(widget) != nullptr;
  return count;
}

// What the test saw while the job ran, when the event loop first ran between
// two problems.
struct SeenDuringJob {
  // The initial flags are the opposite of what the tests expect, so a callback that never ran, or
  // found no dialog, fails the checks instead of passing them.
  bool dialogShown = false;
  bool mainWindowEnabled = true;
  bool buttonEnabled = false;
  QString caption, label, button;
  QRect frame;
  bool hasCloseButton = true;
  bool stillShownAfterClose = false;
};

class PrintDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    // Twelve problems leave work to do after the first one, so a cancelled job (1 problem) differs
    // from a finished one (12).
    WriteBytes(collection, ZolmarCollectionOf(12));
    mainWindow.resize(300, 200);
    // Off the centre of the screen: the middle of this window is at 10 + 150 = 160 across and 10 +
    // 100 = 110 down, which lets the test tell centring on the screen from centring on the parent.
    mainWindow.move(10, 10);
    mainWindow.show();
  }

  // Runs the job to a PDF file; `act` is called on the dialog the first time
  // the job lets the event loop run, that is after the first problem.
  PrintJobReport Run(const std::function<void(PrintDialog&)>& act) {
    // Queued now and run inside RunPrintJob below. The lambda refers to `act` in place, which
    // lives until Run returns.
    QTimer::singleShot(0, [&] {
      PrintDialog* dialog = VisiblePrintDialog();
      seen.dialogShown = dialog != nullptr;
      seen.mainWindowEnabled = mainWindow.isEnabled();
      // Without a dialog the action is skipped, and the tests report it through dialogShown.
      if (!dialog) return;
      auto* button = DialogItemAs<QPushButton>(*dialog, kPrintCancelButtonId);
      // In Qt a button inside a disabled dialog counts as disabled as well, so true also says that
      // the dialog was not disabled along with the main window.
      seen.buttonEnabled = button && button->isEnabled();
      seen.caption = dialog->windowTitle();
      seen.button = button ? button->text() : QString();
      if (auto* label = dialog->findChild<QLabel*>()) seen.label = label->text();
      seen.frame = dialog->frameGeometry();
      seen.hasCloseButton = dialog->windowFlags() & Qt::WindowCloseButtonHint;
      // Comes last, because the action may cancel or close the dialog and the notes must describe
      // it before that.
      act(*dialog);
    });
    return RunPrintJob(context, &mainWindow, kKindZolmar, settings, collection, PrintDestination::PdfFile(pdf));
  }

  TestContext context;
  TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string collection = dir.File("c.zol");
  std::string pdf = dir.File("out.pdf");
  // A QWidget needs a QApplication, which the test main creates before it runs the tests.
  QWidget mainWindow;
  SeenDuringJob seen;
};

TEST_F(PrintDialogTest, DialogIsShownCentredWhileTheMainWindowIsDisabled) {
  const PrintJobReport report = Run([](PrintDialog&) {});
  EXPECT_TRUE(seen.dialogShown);
  EXPECT_FALSE(seen.mainWindowEnabled);
  EXPECT_TRUE(seen.buttonEnabled) << "the dialog itself takes input";
  EXPECT_EQ(seen.caption, QString::fromUtf8("印 刷"));
  EXPECT_EQ(seen.label, QString::fromUtf8("印刷中..."));
  EXPECT_EQ(seen.button, QString::fromUtf8("中止(&C)"));
  EXPECT_FALSE(seen.hasCloseButton);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The frame with its borders is centred, in whole pixels: a frame 200 wide on a screen 800 wide
  // would stand at (800 - 200) / 2 = 300.
  EXPECT_EQ(seen.frame.x(), (screen.width() - seen.frame.width()) / 2);
  EXPECT_EQ(seen.frame.y(), (screen.height() - seen.frame.height()) / 2);

  // Once the job has ended: the whole document delivered, the main window
  // back, the dialog gone.
  EXPECT_TRUE(report.delivered) << DescribePrintFailure(report.failure);
  EXPECT_FALSE(report.cancelled);
  EXPECT_EQ(report.pages.run.problems, 12);
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_EQ(PrintDialogCount(), 0);
  // The places come from the recorded page output and the expected lines from the text output, so
  // the PDF is held against two sources.
  const PredictedPrint predicted =
      PredictPrint(true, settings, collection, PrintDestination::PdfFile(pdf));
  ExpectPdfShows(pdf, predicted, TextOutputBlocks(true, settings, collection));
}

struct CancelCase {
  const char* name;
  std::function<void(PrintDialog&)> act;
};

class PrintDialogCancelTest : public PrintDialogTest,
                              public testing::WithParamInterface<CancelCase> {};

// The action runs between the first and the second problem. The earlier file in the PDF's place
// shows that a cancelled job neither replaces nor empties it.
TEST_P(PrintDialogCancelTest, CancelDuringTheFirstProblemDeliversNothing) {
  WriteText(pdf, "an earlier file");
  const PrintJobReport report = Run(GetParam().act);
  EXPECT_TRUE(seen.dialogShown);
  EXPECT_TRUE(report.cancelled);
  EXPECT_FALSE(report.delivered);
  EXPECT_EQ(report.pages.run.problems, 1) << "at most the problem being printed";
  EXPECT_TRUE(ReadText(pdf) == "an earlier file") << "nothing reached the destination";
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"c.zol", "out.pdf"}))
      << "no spool file left behind";
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_EQ(PrintDialogCount(), 0);
}

void PressKey(PrintDialog& dialog, Qt::Key key) {
  // sendEvent delivers the key before it returns and does not take ownership, so the event can
  // live on the stack. It goes straight to the dialog, whichever widget has the focus.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &press);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PrintDialogCancelTest,
    testing::Values(
        CancelCase{"Click",
                   [](PrintDialog& d) { DialogItemAs<QPushButton>(d, kPrintCancelButtonId)->click(); }},
        CancelCase{"Escape", [](PrintDialog& d) { PressKey(d, Qt::Key_Escape); }},
        CancelCase{"Enter", [](PrintDialog& d) { PressKey(d, Qt::Key_Return); }}),
    [](const testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

TEST_F(PrintDialogTest, ClosingTheDialogDoesNotEndTheJob) {
  const PrintJobReport report = Run([&](PrintDialog& dialog) {
    // close() delivers the close event at once, so the visibility read next is the dialog's answer
    // to it.
    dialog.close();
    seen.stillShownAfterClose = dialog.isVisible();
  });
  EXPECT_TRUE(seen.stillShownAfterClose);
  EXPECT_FALSE(report.cancelled);
  EXPECT_TRUE(report.delivered) << DescribePrintFailure(report.failure);
  EXPECT_EQ(report.pages.run.problems, 12);
}

TEST_F(PrintDialogTest, NoDefaultDestinationPrintsNothingAndShowsNothing) {
  // The tests' CUPS server does not exist, so the system has no destination.
  bool sawDialog = false;
  // Set by hand instead of through Run, because PrintCollection looks for the destination itself
  // and is given no PDF.
  QTimer::singleShot(0, [&] { sawDialog = VisiblePrintDialog() != nullptr; });
  PrintCollection(context, &mainWindow, kKindZolmar, settings, collection);
  // If the call never ran the event loop, the timer is still waiting. It fires here, while the
  // sawDialog it writes to still exists.
  QApplication::processEvents();
  EXPECT_FALSE(sawDialog);
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"c.zol"}));
}

// Every step of a print job that can fail, in the command line's words.
TEST(PrintFailureWordsTest, EachStepNamesWhatFailedAndWhy) {
  using Step = PrintFailure::Step;
  using Kind = PrintCause::Kind;
  // Used for both kCreate and kWrite: the step chooses the words "cannot create" or "cannot
  // write", and the cause supplies the reason after the colon.
  const PrintCause full{Kind::kFile, Status::Error(ENOSPC, "/d/o.pdf"), {}};
  // The default failure gives an empty sentence. A refusal has no "cannot" in front, and the three
  // document and page steps have an empty cause and end without a colon.
  const std::pair<PrintFailure, std::string> cases[] = {
      {{}, ""},
      {{Step::kRefused, "/d/o.pdf", {Kind::kReadOnly, {}, {}}}, "/d/o.pdf is read-only"},
      {{Step::kRefused, "/d/o.pdf", {Kind::kNotRegular, {}, {}}}, "/d/o.pdf is not a regular file"},
      {{Step::kCreate, "/d/o.pdf", full}, "cannot create /d/o.pdf: No space left on device"},
      {{Step::kCreateSpool, "/tmp", {Kind::kOther, {}, "No space left"}},
       "cannot create a spool file in /tmp: No space left"},
      {{Step::kWrite, "/d/o.pdf", full}, "cannot write /d/o.pdf: No space left on device"},
      {{Step::kPrintOn, "office", {Kind::kNoLp, {}, {}}}, "cannot print on office: the CUPS command lp is not installed"},
      {{Step::kPrintOn, "office", {Kind::kLpFailed, {}, {}}}, "cannot print on office: lp failed"},
      {{Step::kStartDocument, "office", {}}, "cannot start the document for office"},
      {{Step::kNewPage, "office", {}}, "cannot start a new page for office"},
      {{Step::kFinishDocument, "office", {}}, "cannot finish the document for office"},
  };
  for (const auto& [failure, sentence] : cases) EXPECT_EQ(DescribePrintFailure(failure), sentence);
}

}  // namespace
}  // namespace zeb::test
