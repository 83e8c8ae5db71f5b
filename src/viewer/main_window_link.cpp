/*
 * Installs the callback through which the main window opens collections: it reuses a visible
 * window on the same path or opens a new one, then hands the action to that window.
 */
#include "viewer/main_window_link.h"

#include <QApplication>

#include "kinds/kinds.h"
#include "viewer/collection_window.h"

namespace zeb::viewer {
namespace {

// The collection window open on `path`, if any.
CollectionWindow* OpenWindowOn(const std::string& path) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<CollectionWindow*>(widget);
    // The cast gives null for other widgets. A closed window can stay listed until it is deleted,
    // so hidden ones are passed over.
    if (window && window->editor().keeper().path() == path && window->isVisible()) return window;
  }
  return nullptr;
}

}  // namespace

void StartCollectionAction(CollectionWindow& window, CollectionAction action) {
  switch (action) {
    case CollectionAction::kView:
    case CollectionAction::kCheck:  // the verdicts are looked for as the window opens
      return;
    case CollectionAction::kSolve:
      window.SolveAll();
      return;
    case CollectionAction::kPrint:
    case CollectionAction::kSaveImages:
    case CollectionAction::kExport:
      return;
  }
}

void AttachCollectionWindows(CMainDialog& mainWindow, RunContext& context) {
  // The callback keeps references, so both objects must outlive it.
  mainWindow.SetCollectionOpener([&mainWindow, &context](const std::string& path, PuzzleKind kind,
                                                         CollectionAction action) {
    CollectionWindow* window = OpenWindowOn(path);
    if (window) {
      window->raise();
      window->activateWindow();
      // Only a reused window needs this: a new one checks as it opens, and StartCollectionAction
      // does nothing for kCheck.
      if (action == CollectionAction::kCheck) window->CheckAgain();
    } else {
      window = OpenCollectionWindow(context, DescriptionOf(kind), mainWindow.settingsPath(), path, &mainWindow);
    }
    // Null when opening failed; the user has been told by then.
    if (window) StartCollectionAction(*window, action);
  });
}

}  // namespace zeb::viewer
