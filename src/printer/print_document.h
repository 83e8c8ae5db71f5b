#pragma once
// One print job's document: painted into a PDF of its own and handed to its
// destination only when it ended normally. A job that is cancelled or fails
// leaves nothing behind: no half-written PDF file, nothing sent to a printer.
// (A Qt printer job cannot be withdrawn once painting has begun, so the job
// never paints on one directly.)

#include <QIODevice>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_operations.h"
#include "printer/pdf_surface.h"
#include "printer/print_destination.h"

namespace zeb {

// Why a document did not reach its destination, as a value: the command line
// words it with CauseWords, the window with a table of its own.
struct PrintCause {
  enum class Kind {
    kNone,        // no cause is known
    kFile,        // a file operation failed: `status`
    kNotRegular,  // the PDF file's name holds a FIFO, a device or a directory
    kReadOnly,    // the PDF file is read-only
    kNoLp,        // the CUPS command lp is not installed
    kLpFailed,    // lp failed without a word
    kOther,       // another program's own words, `text` (Qt's, lp's)
  };
  Kind kind = Kind::kNone;
  Status status;
  std::string text;
};

// The cause in the command line's words: "No space left on device", "is
// read-only", "lp failed"; empty for kNone.
std::string CauseWords(const PrintCause& cause);

// The step of a print job that failed, on `what` (a file, a folder, a
// destination's name), and its cause.
struct PrintFailure {
  enum class Step {
    kNone,
    kRefused,         // the PDF file's name holds what may not be replaced; `cause` says what
    kCreate,          // the PDF file could not be created
    kCreateSpool,     // no spool file could be created in the folder `what`
    kWrite,           // the PDF file or the spool file could not be written
    kPrintOn,         // the destination did not take the job
    kStartDocument,   // the painting could not start
    kNewPage,         // a new page was refused
    kFinishDocument,  // the painting could not be ended
  };
  Step step = Step::kNone;
  std::string what;
  PrintCause cause;

  bool failed() const { return step != Step::kNone; }
};

// The failure in the command line's words: "cannot write out.pdf: No space
// left on device", "out.pdf is read-only"; empty for none.
std::string DescribePrintFailure(const PrintFailure& failure);

// The name of every print job's document: 印刷中.
inline constexpr const char* kPrintDocumentName = "\x88\xf3\x8d\xfc\x92\x86";

// Device units of the painted document, in dots per inch: a printer's.
inline constexpr int kPrintResolution = 1200;

class FileDevice;

class PrintDocument {
 public:
  // A PDF file destination is written through `files`.
  PrintDocument(FileSystem& files, PrintDestination destination);
  ~PrintDocument();
  PrintDocument(const PrintDocument&) = delete;
  PrintDocument& operator=(const PrintDocument&) = delete;

  // Creates the spool file and the surface to paint on, with the page of the
  // destination or `page` where given. false, with failure(), when the spool
  // file cannot be created, or when a PDF file's name holds something that
  // may not be replaced (a FIFO, a device, a read-only file).
  bool Open(const std::optional<QPageLayout>& page = std::nullopt);
  PdfSurface& surface() { return *surface_; }

  // Hands the ended document to its destination: installs the PDF file under
  // its name, or submits it to the printer. false, with failure(): nothing was
  // installed or submitted.
  bool Deliver();

  const PrintDestination& destination() const { return destination_; }
  // What failed, when Open() or Deliver() did.
  const PrintFailure& failure() const { return failure_; }

 private:
  bool Submit(const QString& pdfPath);

  FileSystem& files_;
  PrintDestination destination_;
  // A PDF file destination: written under a name of our own beside the file
  // (beside the file a link points to) and renamed over it by Deliver().
  std::unique_ptr<PendingFile> pendingPdf_;
  std::unique_ptr<FileDevice> pdfFile_;  // writes into pendingPdf_
  std::unique_ptr<QTemporaryFile> spoolFile_;  // a printer destination
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<PdfSurface> surface_;
  void Fail(PrintFailure::Step step, const std::string& what, PrintCause cause);

  PrintFailure failure_;
};

}  // namespace zeb
