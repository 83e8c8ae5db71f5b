#pragma once
// The ZOLMAR output options as a flag word.

#include <string>

namespace zeb {

using ZolmarTextFlags = unsigned;
inline constexpr ZolmarTextFlags ZOLTEXT_HANKAKU = 0x01;  // half-width layout (else full-width)
inline constexpr ZolmarTextFlags ZOLTEXT_KEISEN = 0x02;   // ruled lines
inline constexpr ZolmarTextFlags ZOLTEXT_KUUHAKU = 0x04;  // blank cell as a space (else zero)
inline constexpr ZolmarTextFlags ZOLTEXT_ZERO = 0x08;     // half-width: a '0' before every cell
inline constexpr ZolmarTextFlags ZOLTEXT_MONDAI = 0x10;   // the problem only
inline constexpr ZolmarTextFlags ZOLTEXT_SUUJI = 0x20;    // non-given digits as letters


// The output flags from the section ZolmarTextOut of the settings file.
ZolmarTextFlags ReadZolmarTextFlags(const std::string& settingsPath);

}  // namespace zeb
