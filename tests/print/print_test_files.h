#pragma once
// Collections and settings for the printing tests, built byte by byte, and the
// blocks of lines that a drawing shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recording_surface.h"
#include "test_files.h"

namespace zeb::test {

// A ZOLMAR slot: empty, or a problem whose 81 cells are derived from `seed`.
struct ZolmarSlotFixture {
  bool occupied = true;
  int seed = 0;
};
// The version-2 header and the given slots (fewer than 100: the file ends there).
Bytes ZolmarCollection(const std::vector<ZolmarSlotFixture>& slots);
// `count` occupied slots, then empty ones up to 100.
Bytes ZolmarCollectionOf(int count);

struct NukaNukaRecordFixture {
  std::uint16_t presence = 1;
  int width = 0;
  int height = 0;
  int seed = 0;  // the cells derive from it
};
// The version-2 header and the given records, then empty records up to 50.
Bytes NukaNukaCollection(const std::vector<NukaNukaRecordFixture>& records);

// A settings file with the given "Key=Value" lines under `section`.
void WriteSettingsFile(const std::string& path, const std::string& section,
                       const std::vector<std::string>& keyValues);

// What the text output of the collection holds: per problem its header and
// grid lines (the empty line before each header dropped).
std::vector<std::vector<std::string>> TextOutputBlocks(bool zolmar, const std::string& settingsPath,
                                                       const std::string& collectionPath);

// A recording surface that also notes the page of each text and can act when a
// text is drawn or a page begins.
class PageRecordingSurface : public RecordingSurface {
 public:
  void DrawText(int x, int y, std::string_view sjis) override;
  bool NewPage() override;
  // Scales lineAdvance and charWidth from the values they had at the first
  // call, rounded down; refused when `scalableText` is false.
  bool ScaleText(double factor) override;

  std::vector<int> pageOfText;     // parallel to `drawn`, pages counted from 0
  std::vector<int> advanceOfText;  // parallel to `drawn`: the line advance then
  std::vector<int> columnOfText;   // parallel to `drawn`: the character width then
  std::vector<double> textScales;  // the factor of every accepted ScaleText
  bool scalableText = true;
  int page = 0;
  std::function<void(int index)> onDraw;  // index into `drawn`
  std::function<void()> onNewPage;
  bool refuseNewPage = false;

 private:
  int firstLineAdvance_ = 0;
  int firstCharWidth_ = 0;
};

// A problem as drawn: where its header went and the lines below it.
struct DrawnBlock {
  int page;
  int x;
  int y;
  std::vector<std::string> lines;  // header first
};
// The drawn texts split into problems at every header line; each line must
// stand at the header's x, one line advance below the line before.
std::vector<DrawnBlock> DrawnBlocks(const PageRecordingSurface& surface);

// Shift-JIS bytes of UTF-8 text.
std::string Sjis(const std::string& utf8);

}  // namespace zeb::test
