/*
 * Builds a slot's label from its index counted from 0, each form on top of the one before.
 */
#include "viewer/slot_name.h"

#include <QCoreApplication>

#include "platform/shift_jis.h"

namespace zeb::viewer {

// Slot 11 gives "012"; three digits are a minimum, so slot 1000 gives "1001".
QString SlotNumber(int slot) { return QStringLiteral("%1").arg(slot + 1, 3, 10, QLatin1Char('0')); }

QString SlotName(int slot) { return QCoreApplication::translate("CollectionWindow", "問題番号%1").arg(SlotNumber(slot)); }

std::string SlotNameForMessage(int slot) { return Utf8ToSjis(SlotName(slot).toStdString()); }

}  // namespace zeb::viewer
