#pragma once
// A slot's name as the collection window shows and says it: "問題番号001",
// its number from 1 in three digits (the number alone is SlotNumber).

#include <QString>
#include <string>

namespace zeb::viewer {

// "001" for the first slot.
QString SlotNumber(int slot);
// "問題番号001", translated (in English "Problem 001").
QString SlotName(int slot);
// SlotName in Shift-JIS, for an argument of a message (MessageText).
std::string SlotNameForMessage(int slot);

}  // namespace zeb::viewer
