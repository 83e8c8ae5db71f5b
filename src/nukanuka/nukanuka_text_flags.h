#pragma once
// The NukaNuka output options: the flag word (only the low byte counts), the
// keys and captions of its bits, and the summary the main window shows of them.

#include <span>
#include <string>

#include "collection/kind_description.h"
#include "settings/run_context.h"

namespace zeb {

using NukaNukaTextFlags = unsigned;
inline constexpr NukaNukaTextFlags NUKTEXT_HANKAKU = 0x01;  // half-width layout (else full-width)
inline constexpr NukaNukaTextFlags NUKTEXT_KEISEN = 0x02;   // ruled lines around every cell
inline constexpr NukaNukaTextFlags NUKTEXT_KUUHAKU = 0x04;  // empty cell as a space (else zero)
inline constexpr NukaNukaTextFlags NUKTEXT_MONDAI = 0x08;   // the problem only
inline constexpr NukaNukaTextFlags NUKTEXT_KABE = 0x10;     // walls and dots as their marks
static_assert(NUKTEXT_HANKAKU == kHankakuFlag);

// The options of the section NukaNukaTextOut, in the options dialog's order.
std::span<const OutputOption> NukaNukaOutputOptions();

// The output flags from the section NukaNukaTextOut of the settings file, or
// the run's overrides of them.
NukaNukaTextFlags ReadNukaNukaTextFlags(const RunContext& context, const std::string& settingsPath);

// The main window's summary labels of `flags`.
OptionSummaryLabels NukaNukaOptionSummary(NukaNukaTextFlags flags);

}  // namespace zeb
