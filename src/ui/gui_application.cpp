#include "ui/gui_application.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace zeb {
namespace {

QtMessageHandler previousMessageHandler = nullptr;

// Outside a desktop session Qt notes on stderr that it picks a runtime
// directory of its own; that is no failure, and the command keeps stderr for
// the one line that reports one.
void PassOnAllButTheRuntimeDirectoryNotice(QtMsgType type, const QMessageLogContext& context,
                                           const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR")))
    return;
  if (previousMessageHandler) {
    previousMessageHandler(type, context, message);
  } else {
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << "\n";
  }
}

[[noreturn]] void ExitForWantOfADisplay() {
  std::fputs("zebconv: no display: use a command, see zebconv --help\n", stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

// Qt reports a platform that cannot start as a fatal message, and aborts
// after it; the guard ends the program first. Warnings on the way (which
// plugin failed) say nothing a user can act on.
void EndOnAFatalPlatformMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type == QtFatalMsg) ExitForWantOfADisplay();
}

}  // namespace

NoDisplayGuard::NoDisplayGuard() {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    ExitForWantOfADisplay();
  previous_ = qInstallMessageHandler(EndOnAFatalPlatformMessage);
}

NoDisplayGuard::~NoDisplayGuard() { qInstallMessageHandler(previous_); }

// Fonts need a GUI application, but printing needs no window: without a
// display the offscreen platform serves.
std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
  if (QCoreApplication::instance()) return nullptr;
  previousMessageHandler = qInstallMessageHandler(PassOnAllButTheRuntimeDirectoryNotice);
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "zebconv";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace zeb
