#pragma once
// The ZOLMAR output options: the flag word, the keys and captions of its bits,
// and the summary the main window shows of them.

#include <span>
#include <string>

#include "collection/kind_description.h"
#include "settings/run_context.h"

namespace zeb {

using ZolmarTextFlags = unsigned;
inline constexpr ZolmarTextFlags ZOLTEXT_HANKAKU = 0x01;  // half-width layout (else full-width)
inline constexpr ZolmarTextFlags ZOLTEXT_KEISEN = 0x02;   // ruled lines
inline constexpr ZolmarTextFlags ZOLTEXT_KUUHAKU = 0x04;  // blank cell as a space (else zero)
inline constexpr ZolmarTextFlags ZOLTEXT_ZERO = 0x08;     // half-width: a '0' before every cell
inline constexpr ZolmarTextFlags ZOLTEXT_MONDAI = 0x10;   // the problem only
inline constexpr ZolmarTextFlags ZOLTEXT_SUUJI = 0x20;    // non-given digits as letters
static_assert(ZOLTEXT_HANKAKU == kHankakuFlag);

// The options of the section ZolmarTextOut, in the options dialog's order.
std::span<const OutputOption> ZolmarOutputOptions();

// The output flags from the section ZolmarTextOut of the settings file, or
// the run's overrides of them.
ZolmarTextFlags ReadZolmarTextFlags(const RunContext& context, const std::string& settingsPath);

// The main window's summary labels of `flags`.
OptionSummaryLabels ZolmarOptionSummary(ZolmarTextFlags flags);

}  // namespace zeb
