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

}  // namespace zeb
