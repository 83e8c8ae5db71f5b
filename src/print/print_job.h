#pragma once
// The print job behind the main window's print button: one document "印刷中" on
// the system's default print destination, with the modeless "印 刷" dialog whose
// "中止(&C)" button cancels it. The main window is disabled while it runs.

#include <string>

#include "text/puzzle_kind.h"

class QWidget;

namespace zeb {

// Prints every problem of the collection at `collectionPath` (ZOLMAR when `kind`
// is kKindZolmar, else NukaNuka) with the output options of the settings file.
// No default destination: nothing happens. Shows nothing when the job ends.
void PrintCollection(QWidget* mainWindow, PuzzleKind kind, std::string settingsPath,
                     std::string collectionPath);

}  // namespace zeb
