#include "platform/shift_jis.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "platform/ascii.h"

namespace zeb {
namespace {

// An iconv descriptor opened once per thread and direction.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts `input`; at a sequence that does not convert, appends
  // `replacement` and skips `skip(rest)` bytes.
  template <typename Skip>
  std::string Convert(std::string_view input, std::string_view replacement, Skip skip) {
    std::string output;
    output.reserve(input.size() * 3 / 2 + 4);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char chunk[1024];
    while (inLeft > 0) {
      char* out = chunk;
      size_t outLeft = sizeof chunk;
      const size_t result = iconv(cd_, &in, &inLeft, &out, &outLeft);
      output.append(chunk, static_cast<size_t>(out - chunk));
      if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
      // EILSEQ or EINVAL (cut off at the end): replace and go on after it.
      output.append(replacement);
      const size_t n = std::min(inLeft, skip(std::string_view(in, inLeft)));
      in += n;
      inLeft -= n;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return output;
  }

 private:
  iconv_t cd_;
};

// The length of the UTF-8 sequence that `rest` begins with (1 for a stray byte).
size_t Utf8SequenceLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  for (size_t i = 1; i < length; ++i) {
    if (i >= rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return i;
  }
  return length;
}

}  // namespace

std::string LowerSingleByteLetters(std::string_view sjis) {
  std::string result(sjis);
  for (size_t i = 0; i < result.size(); ++i) {
    const auto b = static_cast<unsigned char>(result[i]);
    if (IsLeadByte(b)) {
      ++i;  // the trail byte belongs to the character, whatever its value
    } else {
      result[i] = LowerAscii(result[i]);
    }
  }
  return result;
}

std::string SjisToUtf8(std::string_view sjis) {
  thread_local Converter converter("UTF-8", "CP932");
  if (!converter.ok()) return std::string(sjis);
  return converter.Convert(sjis, "\xEF\xBF\xBD", [](std::string_view) { return size_t{1}; });
}

std::string Utf8ToSjis(std::string_view utf8) {
  thread_local Converter converter("CP932", "UTF-8");
  if (!converter.ok()) return std::string(utf8);
  return converter.Convert(utf8, "?", Utf8SequenceLength);
}

}  // namespace zeb
