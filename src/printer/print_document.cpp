#include "printer/print_document.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "platform/output_target.h"
#include "platform/shift_jis.h"

namespace zeb {
namespace {

// The first line that lp wrote, which says why it refused the job.
QString FirstLine(const QByteArray& output) {
  const QString text = QString::fromLocal8Bit(output).trimmed();
  return text.section(QLatin1Char('\n'), 0, 0);
}

}  // namespace

// A write-only device over one of our files, so that the PDF goes through the
// run's file system like every other output. The PDF writer hands over many
// small pieces; they reach the file in large writes.
class FileDevice : public QIODevice {
 public:
  explicit FileDevice(File& file) : file_(file) {}
  // Writes what is still held. false when any write failed.
  bool Flush() {
    if (!failed_ && !held_.isEmpty())
      failed_ = file_.Write(held_.constData(), static_cast<long>(held_.size())) != held_.size();
    held_.clear();
    return !failed_;
  }
  const Status& cause() const { return file_.error(); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failed_) return -1;
    held_.append(data, size);
    if (held_.size() >= kHeld && !Flush()) return -1;
    return size;
  }

 private:
  static constexpr qsizetype kHeld = 256 * 1024;
  File& file_;
  QByteArray held_;
  bool failed_ = false;
};

namespace {

PrintCause FileCause(const Status& status) { return {PrintCause::Kind::kFile, status, {}}; }
PrintCause OtherCause(const QString& text) {
  if (text.isEmpty()) return {};
  return {PrintCause::Kind::kOther, {}, text.toStdString()};
}

}  // namespace

std::string CauseWords(const PrintCause& cause) {
  switch (cause.kind) {
    case PrintCause::Kind::kFile:
      return cause.status.message();
    case PrintCause::Kind::kNotRegular:
      return OutputRefusalReason(OutputRefusal::kNotRegular);
    case PrintCause::Kind::kReadOnly:
      return OutputRefusalReason(OutputRefusal::kReadOnly);
    case PrintCause::Kind::kNoLp:
      return "the CUPS command lp is not installed";
    case PrintCause::Kind::kLpFailed:
      return "lp failed";
    case PrintCause::Kind::kOther:
      return cause.text;
    case PrintCause::Kind::kNone:
      break;
  }
  return {};
}

namespace {

// What failed, as the start of the sentence; the file or destination follows.
const char* StepVerb(PrintFailure::Step step) {
  switch (step) {
    case PrintFailure::Step::kCreate:
      return "cannot create";
    case PrintFailure::Step::kCreateSpool:
      return "cannot create a spool file in";
    case PrintFailure::Step::kWrite:
      return "cannot write";
    case PrintFailure::Step::kPrintOn:
      return "cannot print on";
    case PrintFailure::Step::kStartDocument:
      return "cannot start the document for";
    case PrintFailure::Step::kNewPage:
      return "cannot start a new page for";
    case PrintFailure::Step::kFinishDocument:
      return "cannot finish the document for";
    case PrintFailure::Step::kRefused:
    case PrintFailure::Step::kNone:
      break;
  }
  return "";
}

}  // namespace

std::string DescribePrintFailure(const PrintFailure& failure) {
  if (!failure.failed()) return {};
  const std::string words = CauseWords(failure.cause);
  if (failure.step == PrintFailure::Step::kRefused) return failure.what + " " + words;
  std::string sentence = std::string(StepVerb(failure.step)) + " " + failure.what;
  if (!words.empty()) sentence += ": " + words;
  return sentence;
}

void PrintDocument::Fail(PrintFailure::Step step, const std::string& what, PrintCause cause) {
  failure_ = {step, what, std::move(cause)};
}

PrintDocument::PrintDocument(FileSystem& files, PrintDestination destination)
    : files_(files), destination_(std::move(destination)) {}

PrintDocument::~PrintDocument() = default;

bool PrintDocument::Open(const std::optional<QPageLayout>& page) {
  QIODevice* device;
  if (destination_.kind == PrintDestination::Kind::kPdfFile) {
    // Written under a temporary name beside the file and renamed over it only
    // by Deliver(), so that an earlier file of that name stays until then.
    const OutputRefusal refusal = CheckOutputTarget(files_, destination_.name);
    if (refusal != OutputRefusal::kNone) {
      Fail(PrintFailure::Step::kRefused, destination_.name,
           {refusal == OutputRefusal::kReadOnly ? PrintCause::Kind::kReadOnly : PrintCause::Kind::kNotRegular, {}, {}});
      return false;
    }
    if (Status created = PendingFile::Create(files_, destination_.name, &pendingPdf_); !created.ok()) {
      Fail(PrintFailure::Step::kCreate, destination_.name, FileCause(created));
      return false;
    }
    pdfFile_ = std::make_unique<FileDevice>(pendingPdf_->file());
    pdfFile_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);  // FileDevice holds the bytes
    device = pdfFile_.get();
  } else {
    spoolFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/zebconv-XXXXXX.pdf");
    if (!spoolFile_->open()) {
      Fail(PrintFailure::Step::kCreateSpool, QDir::tempPath().toStdString(), OtherCause(spoolFile_->errorString()));
      return false;
    }
    device = spoolFile_.get();
  }
  writer_ = std::make_unique<QPdfWriter>(device);
  writer_->setResolution(kPrintResolution);
  writer_->setPageLayout(page ? *page : DestinationPageLayout(destination_));
  writer_->setCreator(QStringLiteral("zebconv"));
  surface_ = std::make_unique<PdfSurface>(*writer_);
  return true;
}

bool PrintDocument::Deliver() {
  if (destination_.kind == PrintDestination::Kind::kPdfFile) {
    // A failed write shows here: the PDF writer does not report one itself.
    if (!pdfFile_->Flush()) {
      Fail(PrintFailure::Step::kWrite, destination_.name, FileCause(pdfFile_->cause()));
      return false;
    }
    pdfFile_->close();
    const Status committed = pendingPdf_->Commit();
    if (committed.ok()) return true;
    Fail(PrintFailure::Step::kWrite, destination_.name, FileCause(committed));
    return false;
  }
  if (!spoolFile_->flush()) {
    Fail(PrintFailure::Step::kWrite, spoolFile_->fileName().toStdString(), OtherCause(spoolFile_->errorString()));
    return false;
  }
  return Submit(spoolFile_->fileName());
}

bool PrintDocument::Submit(const QString& pdfPath) {
  const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
  if (lp.isEmpty()) {
    Fail(PrintFailure::Step::kPrintOn, destination_.name, {PrintCause::Kind::kNoLp, {}, {}});
    return false;
  }
  // The paper named with the job, so that the spooler prints the pages as
  // painted instead of scaling them to its own default paper. lp has the
  // spooler copy the file before it returns, so the spool file can go as soon
  // as it has finished.
  const QString media = QStringLiteral("media=") + writer_->pageLayout().pageSize().key();
  QProcess process;
  process.start(lp, {QStringLiteral("-d"), QString::fromStdString(destination_.name),
                     QStringLiteral("-t"), QString::fromStdString(SjisToUtf8(kPrintDocumentName)),
                     QStringLiteral("-o"), media, pdfPath});
  if (!process.waitForFinished(-1)) {
    Fail(PrintFailure::Step::kPrintOn, destination_.name, OtherCause(process.errorString()));
    return false;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    const QString said = FirstLine(process.readAllStandardError());
    Fail(PrintFailure::Step::kPrintOn, destination_.name,
         said.isEmpty() ? PrintCause{PrintCause::Kind::kLpFailed, {}, {}} : OtherCause(said));
    return false;
  }
  return true;
}

}  // namespace zeb
