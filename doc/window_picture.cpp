// Makes the picture of the main window that the software centres show
// (doc/window-en.png, doc/window-ja.png): the real window, offscreen, in a
// folder of a few collections and texts, with one collection selected.
//   zebconv-window-picture OUT.png LOCALE
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/posix_file_system.h"
#include "platform/user_services.h"
#include "settings/run_context.h"
#include "ui/main_dialog.h"
#include "ui/translations.h"

namespace {

// An empty ZOLMAR collection: its header and 100 empty slots.
QByteArray EmptyZolmarCollection() {
  QByteArray bytes("zolmar2", 7);
  bytes.append(9, '\0');
  for (int slot = 0; slot < 100; ++slot) bytes.append("\x08\x00", 2);
  return bytes;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zebconv-window-picture OUT.png LOCALE\n");
    return 2;
  }
  // Made absolute before the window's folder becomes the current one.
  const QString out = QFileInfo(QFile::decodeName(argv[1])).absoluteFilePath();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir folder;
  if (!folder.isValid()) return 1;
  // Nothing of the user's own settings takes part.
  qputenv("HOME", QFile::encodeName(folder.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".config"))));
  for (const char* name : {"puzzles.zol", "weekend.zol", "hard-ones.zol"}) {
    if (!Write(folder.filePath(QString::fromLatin1(name)), EmptyZolmarCollection())) return 1;
  }
  for (const char* name : {"puzzles.txt", "from-the-paper.txt"}) {
    if (!Write(folder.filePath(QString::fromLatin1(name)), "\r\n")) return 1;
  }
  QDir::setCurrent(folder.path());

  QApplication application(argc, argv);
  zeb::Translations translations;
  translations.Install(QLocale(QString::fromLatin1(argv[2])));
  zeb::PosixFileSystem files;
  zeb::TerminalServices services(files.StandardError());
  zeb::RunContext context{files, services, {}, {}};
  zeb::CMainDialog window(context);
  window.show();
  window.OpenFile(QFile::encodeName(folder.filePath(QStringLiteral("puzzles.zol"))).toStdString());
  QApplication::processEvents();
  if (!window.grab().save(out, "PNG")) {
    std::fprintf(stderr, "zebconv-window-picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
