#pragma once
// User services for tests: records every request and answers questions from a
// script (Yes or No), so tests can check what the user would have seen.

#include <deque>
#include <string>
#include <vector>

#include "platform/user_services.h"

namespace zeb {

class RecordingServices : public UserServices {
 public:
  struct Message {
    std::string text;   // Shift-JIS
    std::string title;  // Shift-JIS
    unsigned style;
    MessageOwner owner;
  };
  enum class Event { kMessage, kBeep };

  MessageAnswer ShowMessage(std::string_view text, std::string_view title, unsigned style,
                            MessageOwner owner) override;
  void Beep() override;
  void BeginBusy() override;
  void EndBusy() override;

  // Answers for the coming questions, in order; when none is left, questions get No.
  std::deque<MessageAnswer> answers;
  std::vector<Message> messages;
  std::vector<Event> events;  // messages and beeps in the order they came
  int beeps = 0;
  int busyDepth = 0;      // 0 again once every BeginBusy was matched
  int busyCalls = 0;      // how many times BeginBusy was called
};

}  // namespace zeb
