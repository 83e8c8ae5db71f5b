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

void PrintDocument::Fail(const char* verb, const std::string& what, const QString& cause) {
  cause_ = cause.toStdString();
  error_ = std::string(verb) + " " + what;
  if (!cause_.empty()) error_ += ": " + cause_;
}

PrintDocument::PrintDocument(PrintDestination destination) : destination_(std::move(destination)) {}

PrintDocument::~PrintDocument() = default;

bool PrintDocument::Open(const std::optional<QPageLayout>& page) {
  QIODevice* device;
  if (destination_.kind == PrintDestination::Kind::kPdfFile) {
    // Written under a temporary name beside the file and renamed over it only
    // by Deliver(), so that an earlier file of that name stays until then.
    const OutputRefusal refusal = CheckOutputTarget(destination_.name);
    if (refusal != OutputRefusal::kNone) {
      error_ = DescribeOutputRefusal(refusal, destination_.name);
      cause_ = OutputRefusalReason(refusal);
      return false;
    }
    pendingPdf_ = PendingFile::Create(destination_.name);
    if (!pendingPdf_) {
      Fail("cannot create", destination_.name, QString::fromStdString(LastFileError()));
      return false;
    }
    if (!pdfFile_.open(DescriptorOf(pendingPdf_->file()), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
      Fail("cannot create", destination_.name, pdfFile_.errorString());
      return false;
    }
    device = &pdfFile_;
  } else {
    spoolFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/zebconv-XXXXXX.pdf");
    if (!spoolFile_->open()) {
      Fail("cannot create a spool file in", QDir::tempPath().toStdString(),
                        spoolFile_->errorString());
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
    if (!pdfFile_.flush()) {
      Fail("cannot write", destination_.name, pdfFile_.errorString());
      return false;
    }
    pdfFile_.close();
    if (pendingPdf_->Commit()) return true;
    Fail("cannot write", destination_.name, QString::fromStdString(LastFileError()));
    return false;
  }
  if (!spoolFile_->flush()) {
    Fail("cannot write", spoolFile_->fileName().toStdString(), spoolFile_->errorString());
    return false;
  }
  return Submit(spoolFile_->fileName());
}

bool PrintDocument::Submit(const QString& pdfPath) {
  const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
  if (lp.isEmpty()) {
    Fail("cannot print on", destination_.name,
                      QStringLiteral("the CUPS command lp is not installed"));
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
    Fail("cannot print on", destination_.name, process.errorString());
    return false;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    QString cause = FirstLine(process.readAllStandardError());
    if (cause.isEmpty()) cause = QStringLiteral("lp failed");
    Fail("cannot print on", destination_.name, cause);
    return false;
  }
  return true;
}

}  // namespace zeb
