#pragma once
// The message that a failed creation of an empty collection shows, the same
// for both kinds: "ﾌｧｲﾙの作成に失敗しました。" under "ｴﾗｰ ﾒｯｾｰｼﾞ(E0n)", where n
// tells the step that failed. Shift-JIS, half-width katakana.

#include <string_view>

namespace zeb {

enum class CreateFailure {
  kCreate,  // E01: the file could not be created
  kHeader,  // E02: its header could not be written
  kRecord,  // E03: an empty record could not be written (ZOLMAR shows E02)
};

inline constexpr std::string_view kCreateFailedText =
    "\xcc\xa7\xb2\xd9\x82\xcc\x8d\xec\x90\xac\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5"
    "\x82\xbd\x81\x42";

constexpr std::string_view CreateFailureTitle(CreateFailure failure) {
  constexpr std::string_view kTitles[] = {
      "\xb4\xd7\xb0 \xd2\xaf\xbe\xb0\xbc\xde(E01)",
      "\xb4\xd7\xb0 \xd2\xaf\xbe\xb0\xbc\xde(E02)",
      "\xb4\xd7\xb0 \xd2\xaf\xbe\xb0\xbc\xde(E03)",
  };
  return kTitles[static_cast<int>(failure)];
}

}  // namespace zeb
