#pragma once
// What the main window's tests share: a home, a configuration directory and a
// working directory of their own (so the settings file is created in the
// working directory), recorded user services, and the controls by name.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/shift_jis.h"
#include "test_context.h"
#include "qt_scoped_env.h"
#include "test_files.h"
#include "ui/main_dialog.h"

namespace zeb::test {

struct WindowSandbox {
  TempDir root;
  std::string work = root.File("work");
  std::string home = root.File("home");
  std::string config = root.File("config");
  bool made = std::filesystem::create_directories(work) &&
              std::filesystem::create_directories(home) &&
              std::filesystem::create_directories(config);
  QtScopedEnv homeEnv{"HOME", home.c_str()};
  QtScopedEnv configEnv{"XDG_CONFIG_HOME", config.c_str()};
  ScopedCurrentDir cwd{work};
  TestContext recording;
};

// The control `name` of `window`; the test program stops when there is none.
template <typename T>
T* Control(const QWidget& window, const QString& name) {
  T* control = window.findChild<T*>(name);
  if (!control) qFatal("no control %s", qPrintable(name));
  return control;
}

inline QStringList ListTexts(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

inline void TypeInto(QLineEdit& field, const QString& text) {
  field.clear();
  QTest::keyClicks(&field, text);
}

inline void ChooseEntry(QComboBox& combo, int index) {
  combo.setFocus();
  while (combo.currentIndex() < index) QTest::keyClick(&combo, Qt::Key_Down);
  while (combo.currentIndex() > index) QTest::keyClick(&combo, Qt::Key_Up);
}

inline QString FromSjis(const std::string& sjis) { return QString::fromStdString(SjisToUtf8(sjis)); }

// A main window in a sandbox of its own, made anew by every test function's
// init() (OpenWindow) and taken away by its cleanup() (CloseWindow).
class MainWindowFixture : public QObject {
 protected:
  // The window shown and active; false when the sandbox or the window failed.
  bool OpenWindow() {
    box_ = std::make_unique<WindowSandbox>();
    if (!box_->made) return false;
    window_ = std::make_unique<CMainDialog>(box_->recording.context);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    return QTest::qWaitForWindowActive(window_.get());
  }
  void CloseWindow() {
    window_.reset();
    box_.reset();
  }

  RecordingServices& services() { return box_->recording.services; }
  template <typename T>
  T* item(const QString& name) {
    return Control<T>(*window_, name);
  }
  QString lastText() {
    return services().messages.empty() ? QString() : FromSjis(services().messages.back().text);
  }

  std::unique_ptr<WindowSandbox> box_;
  std::unique_ptr<CMainDialog> window_;
};

}  // namespace zeb::test
