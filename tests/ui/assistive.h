#pragma once
// What a screen reader does with a control: reads its role and name, and does
// its actions through Qt's accessibility interface, as the desktop's
// accessibility bus relays them, with no mouse or key event on the way.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QWidget>

namespace zeb::test {

inline QAccessible::Role AccessibleRole(QWidget& control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
  return face ? face->role() : QAccessible::NoRole;
}

// Does the action `action` (QAccessibleActionInterface::toggleAction() and
// the like) of `control`; false when the control offers no such action.
inline bool DoAccessibleAction(QWidget& control, const QString& action) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
  QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
  if (!actions || !actions->actionNames().contains(action)) return false;
  actions->doAction(action);
  return true;
}

inline bool ToggleAsAssistiveTool(QWidget& control) {
  return DoAccessibleAction(control, QAccessibleActionInterface::toggleAction());
}

}  // namespace zeb::test
