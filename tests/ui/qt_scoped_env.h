#pragma once
// An environment variable set (unset for nullptr) while the object lives, for
// the window's tests. Through Qt's own functions, not setenv: QtTest's
// watchdog thread reads the environment at every test function under Qt's
// lock, and a plain setenv beside it (test::ScopedEnv) could move the
// environment from under that read (a crash in one of some thirty full runs).

#include <QByteArray>
#include <QtGlobal>

namespace zeb::test {

class QtScopedEnv {
 public:
  QtScopedEnv(const char* name, const char* value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }
  ~QtScopedEnv() {
    if (had_)
      qputenv(name_.constData(), old_);
    else
      qunsetenv(name_.constData());
  }
  QtScopedEnv(const QtScopedEnv&) = delete;
  QtScopedEnv& operator=(const QtScopedEnv&) = delete;

 private:
  QByteArray name_;
  bool had_;
  QByteArray old_;
};

}  // namespace zeb::test
