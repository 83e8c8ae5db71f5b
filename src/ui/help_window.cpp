/*
 * Finds the HTML help document by trying directories in order, and shows it in a window of its
 * own. The caller hands the path found to OpenHelpWindow, which does not check it.
 */
#include "ui/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace zeb {

std::vector<QString> HelpDirectories() {
  const QString program = QCoreApplication::applicationDirPath();
  std::vector<QString> directories{program, program + QStringLiteral("/../share/zebconv")};
#ifdef ZEBCONV_HELP_DIR
  directories.push_back(QStringLiteral(ZEBCONV_HELP_DIR));
#endif
  return directories;
}

QString HelpFileName() { return QCoreApplication::translate("Help", kHelpFileName); }

// An unreadable file, or a directory of that name, is passed over so that a later place can still
// serve. cleanPath folds the ".." of the share directory: /opt/bin/../share/zebconv becomes
// /opt/share/zebconv.
QString FindHelpDocument(const std::vector<QString>& directories) {
  for (const QString& directory : directories) {
    const QFileInfo document(QDir(directory), HelpFileName());
    if (document.isFile() && document.isReadable()) return QDir::cleanPath(document.absoluteFilePath());
  }
  return {};
}

QWidget* OpenHelpWindow(QWidget* owner, const QString& path) {
  auto* window = new QWidget(owner, Qt::Window);
  // Closing deletes the window, so a pointer kept to it must not be used afterwards.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QCoreApplication::translate("Help", "ヘルプ - ぜぶ テキストファイルコンバータ"));
  auto* browser = new QTextBrowser(window);
  browser->setOpenExternalLinks(true);
  // Command lines and examples wrap at the window's edge rather than run
  // past it.
  browser->document()->setDefaultStyleSheet(QStringLiteral("pre { white-space: pre-wrap; }"));
  browser->setSource(QUrl::fromLocalFile(path));
  // Closed as a reader expects of a document window.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    // Each shortcut belongs to the window and goes with it; close() then also triggers the
    // deletion set above.
    auto* shortcut = new QShortcut(keys, window);
    QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
  }
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  window->resize(640, 560);
  window->show();
  return window;
}

}  // namespace zeb
