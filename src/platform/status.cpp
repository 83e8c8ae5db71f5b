/*
 * Pairs an errno value with its path and words it through the generic category, whose codes are
 * errno values.
 */
#include "platform/status.h"

#include <system_error>

namespace zeb {

Status Status::Error(int code, std::string path) { return Status(code, std::move(path)); }

std::string Status::message() const {
  if (ok()) return "";
  return std::generic_category().message(code_);
}

std::string Status::ToString() const { return ok() ? "OK" : path_ + ": " + message(); }

}  // namespace zeb
