#pragma once
// What the core asks of the user's surroundings: a message box, a beep and a
// busy indication. The window answers with Qt, the command line with the
// terminal, tests with a recording.

#include <string>
#include <string_view>

namespace zeb {

// Message styles: the icon, the buttons and the default button of a message box.
inline constexpr unsigned kMessageStopOk = 0x0010;             // stop icon, OK
inline constexpr unsigned kMessageQuestionYesNo = 0x0124;      // question icon, Yes/No, No the default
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

// The services in use. Until SetUserServices() is called: the terminal ones.
UserServices& CurrentUserServices();
// Installs `services` (not owned; nullptr goes back to the terminal ones).
void SetUserServices(UserServices* services);

// Shows the busy indication for its lifetime, so it is restored on every path.
class BusyIndicator {
 public:
  BusyIndicator() { CurrentUserServices().BeginBusy(); }
  ~BusyIndicator() { CurrentUserServices().EndBusy(); }
  BusyIndicator(const BusyIndicator&) = delete;
  BusyIndicator& operator=(const BusyIndicator&) = delete;
};

// Terminal services: a message goes to stderr as "title: text" in UTF-8 and is
// answered OK (or No, for a question); the beep and the busy indication do
// nothing.
class TerminalServices : public UserServices {
 public:
  MessageAnswer ShowMessage(std::string_view text, std::string_view title, unsigned style,
                            MessageOwner owner) override;
  void Beep() override {}
  void BeginBusy() override {}
  void EndBusy() override {}
};

}  // namespace zeb
