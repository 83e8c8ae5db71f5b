#include "platform/user_services.h"

#include "platform/shift_jis.h"

namespace zeb {
MessageAnswer TerminalServices::ShowMessage(std::string_view text, std::string_view title,
                                            unsigned style, MessageOwner) {
  const std::string line = SjisToUtf8(title) + ": " + SjisToUtf8(text) + "\n";
  err_.Write(line.data(), static_cast<long>(line.size()));
  // Nobody can answer at a terminal: a question takes its safe default.
  return IsQuestionStyle(style) ? MessageAnswer::kNo : MessageAnswer::kOk;
}

}  // namespace zeb
