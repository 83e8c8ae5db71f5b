#pragma once
// The main window reaches the collection window through its lists' context
// menus: each command opens the collection in a window of its own, or brings
// forward the window already open on it, and starts the command there.

#include "settings/run_context.h"
#include "ui/main_dialog.h"

namespace zeb::viewer {

class CollectionWindow;

void AttachCollectionWindows(CMainDialog& mainWindow, RunContext& context);

// What the main window's command `action` starts in an open collection window.
void StartCollectionAction(CollectionWindow& window, CollectionAction action);

}  // namespace zeb::viewer
