#pragma once
// The application object that the window program's commands need for fonts
// and painting, without any window.

#include <QGuiApplication>
#include <memory>

namespace zeb {

// A QGuiApplication when none exists yet (else nullptr): the offscreen
// platform when there is no display, and Qt's notice about its runtime
// directory kept off stderr, which the commands keep for their one line.
std::unique_ptr<QGuiApplication> EnsureGuiApplication();

// The main window needs a display. While a guard lives, a Qt platform that
// cannot start (no display named, or the one named out of reach) ends the
// program with one line, "zebconv: no display: use a command, see zebconv
// --help", and exit 1, instead of Qt's abort. Make one before the window's
// application object and let it go once that exists.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace zeb
