#pragma once
// CConverterApp: the application shell of the window program. It starts one
// copy per user, creates and shows the main window and runs the event loop.

#include <QApplication>
#include <memory>
#include <string>

#include "platform/posix_file_system.h"
#include "settings/run_context.h"
#include "ui/qt_user_services.h"
#include "ui/single_instance.h"
#include "ui/translations.h"

namespace zeb {

class CMainDialog;

// What a second start asks of the running copy's window: restored when it is
// minimised, brought to the top otherwise, and made active.
void BringWindowForward(QWidget& window);

class CConverterApp {
 public:
  CConverterApp(int& argc, char** argv);
  ~CConverterApp();
  CConverterApp(const CConverterApp&) = delete;
  CConverterApp& operator=(const CConverterApp&) = delete;

  // false when another copy runs (it has been brought forward, and asked to
  // open `file` when one is given): the program then ends at once. Otherwise
  // the main window is shown, and `file` opened in it (CMainDialog::OpenFile)
  // once the event loop runs.
  bool InitInstance(const std::string& file = {});

  // Runs the event loop until the window's close request or its exit button.
  int Run();

  CMainDialog* mainWindow() const { return mainWindow_.get(); }
  RunContext& context() { return context_; }

 private:
  QApplication application_;
  Translations translations_;
  PosixFileSystem files_;
  QtUserServices services_;
  RunContext context_{files_, services_, {}, {}};
  SingleInstance instance_;
  std::unique_ptr<CMainDialog> mainWindow_;
};

}  // namespace zeb
