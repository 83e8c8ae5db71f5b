/*
 * Builds collection files from seeds, obtains their text output, and records drawings so that both
 * can be compared problem by problem. TextOutputBlocks splits the text and DrawnBlocks splits the
 * drawn lines, each at the header lines that IsHeader recognizes, so the two results line up by
 * index.
 */
#include "print_test_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_runs.h"
#include "platform/shift_jis.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_runs.h"

namespace zeb::test {
namespace {

// Stores the low byte first: 8 becomes 08 00.
void AppendWord(Bytes& bytes, std::uint16_t word) {
  bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

// Cell values the writers turn into every kind of character.
std::uint8_t ZolmarCell(int seed, int i) {
  static constexpr std::uint8_t kValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 19, 21, 25, 29};
  // The same seed and index give the same value: seed 1, cell 2 gives (7 + 10) % 16 = 1. Any 16
  // consecutive cells use every entry.
  return kValues[(seed * 7 + i * 5) % 16];
}

std::uint8_t NukaNukaCell(int seed, int i) {
  static constexpr std::uint8_t kValues[] = {0, 0, 0, 1, 5, 9, 12, 40, 80, 100, 150, 200, 250, 255};
  // Within one record the index alternates between two entries: seed 1 gives 3 and 10, the values
  // 1 and 150. Other seeds select other pairs.
  return kValues[(seed * 3 + i * 7) % 14];
}

bool IsHeader(const std::string& line) {
  // The lines are Shift-JIS, so the Japanese prefix is converted before comparing.
  return line.rfind("*ZOLMAR ", 0) == 0 || line.rfind(Sjis("*ぬかぬか "), 0) == 0;
}

}  // namespace

Bytes ZolmarCollection(const std::vector<ZolmarSlotFixture>& slots) {
  Bytes bytes(kZolmarHeader.begin(), kZolmarHeader.end());
  for (const ZolmarSlotFixture& slot : slots) {
    if (!slot.occupied) {
      // An empty slot is its word alone, 2 bytes, against 2 + 81 for an occupied one.
      AppendWord(bytes, 8);
      continue;
    }
    AppendWord(bytes, 7);
    for (int i = 0; i < 81; ++i) bytes.push_back(ZolmarCell(slot.seed, i));
  }
  return bytes;
}

Bytes ZolmarCollectionOf(int count) {
  // `count` may be at most 100; each occupied slot takes its index as seed, so neighbours differ.
  std::vector<ZolmarSlotFixture> slots(100, ZolmarSlotFixture{false, 0});
  for (int i = 0; i < count; ++i) slots[i] = {true, i};
  return ZolmarCollection(slots);
}

Bytes NukaNukaCollection(const std::vector<NukaNukaRecordFixture>& records) {
  Bytes bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  for (const NukaNukaRecordFixture& record : records) {
    AppendWord(bytes, record.presence);
    // Width and height are stored in one byte each but the loop uses the full numbers, so they
    // must stay within 0 to 255.
    bytes.push_back(static_cast<std::uint8_t>(record.width));
    bytes.push_back(static_cast<std::uint8_t>(record.height));
    for (int i = 0; i < record.width * record.height; ++i) bytes.push_back(NukaNukaCell(record.seed, i));
  }
  // Four zero bytes make an empty record: a presence word of 0, then width and height 0.
  for (size_t i = records.size(); i < 50; ++i) bytes.insert(bytes.end(), 4, 0);
  return bytes;
}

void WriteSettingsFile(const std::string& path, const std::string& section,
                       const std::vector<std::string>& keyValues) {
  std::string text = "[" + section + "]\r\n";
  for (const std::string& line : keyValues) text += line + "\r\n";
  WriteText(path, text);
}

std::vector<std::vector<std::string>> TextOutputBlocks(bool zolmar, const std::string& settingsPath,
                                                       const std::string& collectionPath) {
  const std::string textPath = collectionPath + ".txt";
  // Removed before the run so the text read back is from this run, and again afterwards to leave
  // no additional file beside the collection.
  std::remove(textPath.c_str());
  const RunResult result = zolmar ? ZolmarToText(settingsPath, collectionPath, textPath)
                                  : NukaNukaToText(settingsPath, collectionPath, textPath);
  EXPECT_TRUE(result.ok()) << DescribeRunResult(result);
  const std::string text = ReadText(textPath);
  std::remove(textPath.c_str());
  std::vector<std::vector<std::string>> blocks;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    // A last line without a line end is still taken; start then passes the end of the text and the
    // loop stops.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    if (line.empty()) continue;
    if (IsHeader(line)) blocks.emplace_back();
    // Lines before the first header belong to no problem and are dropped.
    if (!blocks.empty()) blocks.back().push_back(line);
  }
  return blocks;
}

void PageRecordingSurface::DrawText(int x, int y, std::string_view sjis) {
  // The base class records the text first, so its index is known and the parallel lists are filled
  // before onDraw runs.
  RecordingSurface::DrawText(x, y, sjis);
  pageOfText.push_back(page);
  advanceOfText.push_back(lineAdvance);
  columnOfText.push_back(charWidth);
  if (onDraw) onDraw(static_cast<int>(drawn.size()) - 1);
}

bool PageRecordingSurface::NewPage() {
  // The base class is told of the page even when it is then refused; `page` stays unchanged in
  // that case.
  RecordingSurface::NewPage();
  if (refuseNewPage) return false;
  ++page;
  if (onNewPage) onNewPage();
  return true;
}

bool PageRecordingSurface::ScaleText(double factor) {
  if (!scalableText) return factor == 1.0;
  // An empty list marks the first call. Factors apply to the first sizes and do not multiply: an
  // advance of 20 scaled by 0.5 and then 0.25 gives 10 and then 5.
  if (textScales.empty()) {
    firstLineAdvance_ = lineAdvance;
    firstCharWidth_ = charWidth;
  }
  textScales.push_back(factor);
  lineAdvance = std::max(1, static_cast<int>(firstLineAdvance_ * factor));
  charWidth = std::max(1, static_cast<int>(firstCharWidth_ * factor));
  return true;
}

std::vector<DrawnBlock> DrawnBlocks(const PageRecordingSurface& surface) {
  std::vector<DrawnBlock> blocks;
  for (size_t i = 0; i < surface.drawn.size(); ++i) {
    const auto& text = surface.drawn[i];
    if (IsHeader(text.bytes)) {
      blocks.push_back({surface.pageOfText[i], text.x, text.y, {}});
    } else {
      EXPECT_FALSE(blocks.empty()) << "a line drawn before any header";
      // EXPECT does not stop the function, and back() needs at least one block.
      if (blocks.empty()) continue;
      const DrawnBlock& block = blocks.back();
      EXPECT_EQ(text.x, block.x);
      // With the header at y 100 and an advance of 12, the third line has two before it and must
      // stand at 124.
      EXPECT_EQ(text.y, block.y + static_cast<int>(block.lines.size()) * surface.advanceOfText[i]);
      EXPECT_EQ(surface.pageOfText[i], block.page);
    }
    blocks.back().lines.push_back(text.bytes);
  }
  return blocks;
}

std::string Sjis(const std::string& utf8) { return Utf8ToSjis(utf8); }

}  // namespace zeb::test
