#include "ui/converter_app.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include "ui/main_dialog.h"

namespace zeb {

CConverterApp::CConverterApp(int& argc, char** argv) : application_(argc, argv) {
  // The window speaks the user's language: Japanese as written, else English.
  translations_.Install(QLocale::system());
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("zebconv"));
  QApplication::setApplicationName(QStringLiteral("zebconv"));
  // The installed theme icon where there is one, else the copy built in.
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("zebconv"), QIcon(QStringLiteral(":/zebconv/zebconv.svg"))));
  QObject::connect(&instance_, &SingleInstance::showRequested, [this] {
    if (mainWindow_) BringWindowForward(*mainWindow_);
  });
  QObject::connect(&instance_, &SingleInstance::openRequested, [this](const QByteArray& file) {
    if (mainWindow_) mainWindow_->OpenFile(file.toStdString());
  });
}

CConverterApp::~CConverterApp() { mainWindow_.reset(); }

bool CConverterApp::InitInstance(const std::string& file) {
  // The running copy has another working directory: it is handed the file's
  // absolute path.
  const QByteArray absolute =
      file.empty() ? QByteArray()
                   : QFile::encodeName(QFileInfo(QFile::decodeName(QByteArray::fromStdString(file)))
                                           .absoluteFilePath());
  if (!instance_.Claim(absolute)) return false;
  mainWindow_ = std::make_unique<CMainDialog>(context_);
  services_.setMainWindow(mainWindow_.get());
  mainWindow_->show();
  // Opened once the event loop runs, when the windows that the main window
  // opens for it have been attached.
  if (!file.empty()) {
    QTimer::singleShot(0, mainWindow_.get(), [this, path = absolute.toStdString()] {
      mainWindow_->OpenFile(path);
    });
  }
  return true;
}

int CConverterApp::Run() { return QApplication::exec(); }

void BringWindowForward(QWidget& window) {
  if (window.isMinimized()) {
    window.showNormal();
  } else {
    window.raise();
  }
  window.activateWindow();
}

}  // namespace zeb
