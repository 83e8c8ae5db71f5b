/*
 * Logs messages and beeps in public containers and takes replies from the front of a queue that
 * the test fills beforehand.
 */
#include "recording_services.h"

namespace zeb {

MessageAnswer RecordingServices::ShowMessage(std::string_view text, std::string_view title,
                                             unsigned style, MessageOwner owner) {
  messages.push_back({std::string(text), std::string(title), style, owner});
  events.push_back(Event::kMessage);
  // Other styles leave the queue untouched, so a script lists replies to questions only.
  if (!IsQuestionStyle(style)) return MessageAnswer::kOk;
  if (answers.empty()) return MessageAnswer::kNo;
  const MessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

void RecordingServices::Beep() {
  ++beeps;
  events.push_back(Event::kBeep);
}

void RecordingServices::BeginBusy() {
  ++busyDepth;
  ++busyCalls;
}

void RecordingServices::EndBusy() { --busyDepth; }

}  // namespace zeb
