#pragma once
// The context menus of the main window's two lists (right button, the Menu
// key, Shift+F10): what can be done with the collection or the text picked
// in the list beyond the window's own buttons. The menus only ask; the
// collection window, which the window program attaches, does the work.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "collection/puzzle_kind.h"

class QKeyEvent;
class QMenu;
class QWidget;

namespace zeb {

enum class CollectionAction { kView, kSolve, kCheck, kPrint, kSaveImages, kExport };

// Carries out `action` on the collection at `path` of kind `kind`.
using CollectionOpener =
    std::function<void(const std::string& path, PuzzleKind kind, CollectionAction action)>;

// Shows the problems of the text at `path` as problems of kind `kind`.
using TextOpener = std::function<void(const std::string& path, PuzzleKind kind)>;

struct PaneMenuItem {
  QString name;  // the action's object name, for tests: "view", "solve", ...
  const char* text;  // with its access key: "表示(&V)", marked for the translation ("PaneMenus")
  CollectionAction action;
};

// The items of a collection's menu, in order.
const std::vector<PaneMenuItem>& CollectionMenuItems();

// A menu of the items, each calling `chosen` with its action.
QMenu* BuildCollectionMenu(QWidget* parent, const std::function<void(CollectionAction)>& chosen);

// The menu of a text: 取り込み(I)..., calling `import`, and 表示(V), calling `view`.
QMenu* BuildTextMenu(QWidget* parent, const std::function<void()>& import, const std::function<void()>& view);

// The keys that open a context menu from the keyboard: Menu and Shift+F10.
bool IsContextMenuKey(const QKeyEvent& key);

}  // namespace zeb
