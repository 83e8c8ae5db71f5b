/*
 * Builds the context menus of the two lists and recognises the keys that open them. The collection
 * menu is made from a table, the text menu by hand, and both hand the choice to callbacks given by
 * the caller. Texts are translated while a menu is built, so an existing menu keeps its language.
 */
#include "ui/pane_menus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace zeb {

const std::vector<PaneMenuItem>& CollectionMenuItems() {
  // Built at the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<PaneMenuItem> items = {
      {QStringLiteral("view"), QT_TRANSLATE_NOOP("PaneMenus", "表示(&V)"), CollectionAction::kView},
      {QStringLiteral("solve"), QT_TRANSLATE_NOOP("PaneMenus", "解く(&S)"), CollectionAction::kSolve},
      {QStringLiteral("check"), QT_TRANSLATE_NOOP("PaneMenus", "検査(&C)"), CollectionAction::kCheck},
      {QStringLiteral("gridPrint"), QT_TRANSLATE_NOOP("PaneMenus", "盤面で印刷(&P)..."), CollectionAction::kPrint},
      {QStringLiteral("saveImages"), QT_TRANSLATE_NOOP("PaneMenus", "画像として保存(&I)..."), CollectionAction::kSaveImages},
      {QStringLiteral("exportFormat"), QT_TRANSLATE_NOOP("PaneMenus", "形式を選んで書き出す(&E)..."), CollectionAction::kExport},
  };
  return items;
}

QMenu* BuildCollectionMenu(QWidget* parent, const std::function<void(CollectionAction)>& chosen) {
  // The parent owns the menu and deletes it with itself; without a parent that falls to the
  // caller.
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("collectionMenu"));
  menu->setAccessibleName(QCoreApplication::translate("PaneMenus", "問題集"));
  for (const PaneMenuItem& item : CollectionMenuItems()) {
    QAction* action = menu->addAction(QCoreApplication::translate("PaneMenus", item.text));
    action->setObjectName(item.name);
    const CollectionAction what = item.action;
    // The lambda holds copies of the callback and the action because it runs long after this
    // function has returned. With the menu as context object, the connection ends when the menu is
    // destroyed.
    QObject::connect(action, &QAction::triggered, menu, [chosen, what] { chosen(what); });
  }
  return menu;
}

QMenu* BuildTextMenu(QWidget* parent, const std::function<void()>& import, const std::function<void()>& view) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("textMenu"));
  menu->setAccessibleName(QCoreApplication::translate("PaneMenus", "テキスト"));
  QAction* importing = menu->addAction(QCoreApplication::translate("PaneMenus", "取り込み(&I)..."));
  importing->setObjectName(QStringLiteral("importText"));
  QObject::connect(importing, &QAction::triggered, menu, [import] { import(); });
  QAction* action = menu->addAction(QCoreApplication::translate("PaneMenus", "表示(&V)"));
  action->setObjectName(QStringLiteral("viewText"));
  QObject::connect(action, &QAction::triggered, menu, [view] { view(); });
  return menu;
}

bool IsContextMenuKey(const QKeyEvent& key) {
  // The Menu key counts with any modifiers, but F10 only with Shift alone: Ctrl+Shift+F10 is not
  // accepted.
  return key.key() == Qt::Key_Menu ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace zeb
