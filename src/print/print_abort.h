#pragma once
// The one flag through which the cancel dialog of the running print job tells
// the page output to stop.

#include <cstdint>

namespace zeb {

// 0 while the print job may go on, 1 once the user has cancelled it. The print
// job clears it when its document has started; only the dialog's "中止(&C)"
// sets it; the page output reads it after each problem and each page break.
extern std::int16_t PrintAbortFlag;

}  // namespace zeb
