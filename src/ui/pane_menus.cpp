#include "ui/pane_menus.h"

#include <QKeyEvent>
#include <QMenu>

namespace zeb {

const std::vector<PaneMenuItem>& CollectionMenuItems() {
  static const std::vector<PaneMenuItem> items = {
      {QStringLiteral("view"), QStringLiteral("表示(&V)"), CollectionAction::kView},
      {QStringLiteral("solve"), QStringLiteral("解く(&S)"), CollectionAction::kSolve},
      {QStringLiteral("check"), QStringLiteral("検査(&C)"), CollectionAction::kCheck},
      {QStringLiteral("gridPrint"), QStringLiteral("盤面で印刷(&P)..."), CollectionAction::kPrint},
      {QStringLiteral("saveImages"), QStringLiteral("画像として保存(&I)..."), CollectionAction::kSaveImages},
      {QStringLiteral("exportFormat"), QStringLiteral("形式を選んで書き出す(&E)..."), CollectionAction::kExport},
  };
  return items;
}

QMenu* BuildCollectionMenu(QWidget* parent, const std::function<void(CollectionAction)>& chosen) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("collectionMenu"));
  menu->setAccessibleName(QStringLiteral("問題集"));
  for (const PaneMenuItem& item : CollectionMenuItems()) {
    QAction* action = menu->addAction(item.text);
    action->setObjectName(item.name);
    const CollectionAction what = item.action;
    QObject::connect(action, &QAction::triggered, menu, [chosen, what] { chosen(what); });
  }
  return menu;
}

bool IsContextMenuKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace zeb
