#include "ui/gui_application.h"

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

}  // namespace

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
