/*
 * Builds a message by translating its text, converting it to Shift-JIS and then filling in the
 * numbered arguments.
 */
#include "ui/message_text.h"

#include <QCoreApplication>
#include <vector>

#include "platform/shift_jis.h"

namespace zeb {

std::string MessageText(const char* utf8, std::initializer_list<std::string_view> sjisArguments) {
  const std::string text = Utf8ToSjis(QCoreApplication::translate("Messages", utf8).toStdString());
  const std::vector<std::string_view> arguments(sjisArguments);
  // A '%' byte is always the character: no Shift-JIS trail byte is below 0x40.
  std::string message;
  for (size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // For a character below '1' this wraps to a huge value, so the range test below is needed too.
    // With two arguments "%3" gives 2, which is not below 2, and stays in the text as written.
    const size_t number = static_cast<size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && number < arguments.size()) {
      message += arguments[number];
      ++i;
    } else {
      message += text[i];
    }
  }
  return message;
}

}  // namespace zeb
