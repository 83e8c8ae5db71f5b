#pragma once
// The page output: every problem of a collection placed on the pages of a
// started document, side by side in rows, a new page when the next one does not
// fit, each drawn by its kind's text writer.

#include <functional>
#include <string>

#include "text/drawing_surface.h"

namespace zeb {

// Called between problems and after each page break, before PrintAbortFlag is
// read: the print job lets its event loop run there, so that a click on the
// cancel button is seen.
using PumpEvents = std::function<void()>;

// Upgrade the collection, then draw every problem on `surface`, whose document
// the caller has started and ends. Nothing is reported: a collection that
// cannot be read draws nothing.
void PrintZolmarPages(DrawingSurface& surface, std::string settingsPath,
                      std::string collectionPath, const PumpEvents& pump = {});
void PrintNukaNukaPages(DrawingSurface& surface, std::string settingsPath,
                        std::string collectionPath, const PumpEvents& pump = {});

}  // namespace zeb
