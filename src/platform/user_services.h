#pragma once
// What the core asks of the user's surroundings: a message box, a beep and a
// busy indication. The window answers with Qt, the command line with the
// terminal, tests with a recording.

#include <string>
#include <string_view>

#include "platform/file.h"

namespace zeb {

// Message styles: the icon, the buttons and the default button of a message box.
inline constexpr unsigned kMessageStopOk = 0x0010;             // stop icon, OK
inline constexpr unsigned kMessageQuestionYesNo = 0x0124;      // question icon, Yes/No, No the default
inline constexpr unsigned kMessageQuestionYesNoYesFirst = 0x0024;  // the same, Yes the default

// True for a style whose default button is the second (No).
constexpr bool IsSecondButtonDefault(unsigned style) { return (style & 0x0F00) == 0x0100; }
inline constexpr unsigned kMessageInformationOk = 0x0040;      // information icon, OK

// True for a style with the Yes and No buttons, which asks the user a question.
constexpr bool IsQuestionStyle(unsigned style) { return (style & 0x000F) == 0x0004; }

enum class MessageOwner { kNone, kMainWindow };
enum class MessageAnswer { kOk, kYes, kNo };

class UserServices {
 public:
  virtual ~UserServices() = default;
  // Shows `text` under `title` (both Shift-JIS) and returns the button pressed.
  virtual MessageAnswer ShowMessage(std::string_view text, std::string_view title, unsigned style,
                                    MessageOwner owner) = 0;
  // The default beep.
  virtual void Beep() = 0;
  // Busy indication; calls nest, and each BeginBusy() is matched by an EndBusy().
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;
};

// Shows the busy indication of `services` for its lifetime, so it is restored
// on every path.
class BusyIndicator {
 public:
  explicit BusyIndicator(UserServices& services) : services_(services) { services_.BeginBusy(); }
  ~BusyIndicator() { services_.EndBusy(); }
  BusyIndicator(const BusyIndicator&) = delete;
  BusyIndicator& operator=(const BusyIndicator&) = delete;

 private:
  UserServices& services_;
};

// Terminal services: a message goes to standard error (`err`, the run's file
// system's) as "title: text" in UTF-8 and is answered OK (or No, for a
// question); the beep and the busy indication do nothing.
class TerminalServices : public UserServices {
 public:
  explicit TerminalServices(File& err) : err_(err) {}
  MessageAnswer ShowMessage(std::string_view text, std::string_view title, unsigned style,
                            MessageOwner owner) override;
  void Beep() override {}
  void BeginBusy() override {}
  void EndBusy() override {}

 private:
  File& err_;
};

}  // namespace zeb
