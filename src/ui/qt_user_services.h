#pragma once
// The user services of the window program: Qt message boxes owned by the main
// window, the desktop's beep and the wait cursor.

#include <QPointer>
#include <QWidget>

#include "platform/user_services.h"

namespace zeb {

class QtUserServices : public UserServices {
 public:
  // The window that owns the boxes asked for with MessageOwner::kMainWindow.
  void setMainWindow(QWidget* window) { mainWindow_ = window; }

  MessageAnswer ShowMessage(std::string_view text, std::string_view title, unsigned style,
                            MessageOwner owner) override;
  void Beep() override;
  void BeginBusy() override;
  void EndBusy() override;

 private:
  QPointer<QWidget> mainWindow_;
};

}  // namespace zeb
