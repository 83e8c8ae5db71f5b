/*
 * Gathers what the layers above need to handle NukaNuka collections into one table: window texts,
 * file layout limits, settings, and the functions that read, write, upgrade and draw. Callers work
 * through its entries, so this is where the kind's own functions are plugged in.
 */
#include "nukanuka/nukanuka_description.h"

#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_grid_problems.h"
#include "nukanuka/nukanuka_reader.h"
#include "nukanuka/nukanuka_runs.h"
#include "nukanuka/nukanuka_sample.h"
#include "nukanuka/nukanuka_settings.h"
#include "nukanuka/nukanuka_text_flags.h"
#include "nukanuka/nukanuka_writer.h"

namespace zeb {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference; each call returns the same object.
const KindDescription& NukaNukaDescription() {
  // Designated initialisers must follow the order in which KindDescription declares its fields.
  // The 50 and 51 in the import question are written out in the text and have to change together
  // with kNukaNukaSlots. The old layout's size comes to 10004 * 50 = 500200 bytes. Walls and dots
  // have two codes each in a record; the grid entry names 200 and 100, while MarkNukaNukaCell
  // draws either code.
  static const KindDescription description{
      .kind = kKindNukaNuka,
      .name = "nukanuka",
      .label = "NukaNuka",
      .windowNotOfTheKind = WindowText("Causes", "ぬかぬか のデータファイルではありません"),
      .windowToDataQuestion = WindowText("Messages",
                                         "テキスト(一般)ファイル( %1 )からデータを取り込みます。\n"
                                         "　ぬかぬかファイル名は、( %2 )です。\n\n"
                                         "(もしぬかぬかファイルが存在した場合、上書されます。"
                                         " また50問以上問題が存在する場合、51問目からは変換しません。)"),
      .extension = ".nuk",
      .typeListEntry = WindowText("Kinds", "ぬかぬか  (*.nuk)"),
      .header = kNukaNukaHeader,
      .slotCount = kNukaNukaSlots,
      .mostBytes = kNukaNukaMaxFileSize,
      .settingKeys = kNukaNukaSettingKeys,
      .textOutSection = setting::kNukaNukaOutHankaku.section,
      .outputOptions = NukaNukaOutputOptions(),
      .textInOption = setting::kNukaNukaInKeisen,
      .textInCaption = WindowText("Kinds", "罫線を認識する"),
      .seekSlot = SeekNukaNukaSlot,
      .isVersion2File = IsNukaNukaVersion2File,
      .upgrade = UpgradeNukaNukaFile,
      .workFileName = kNukaNukaWorkFileName,
      .oldLayout = {FileOffset{kOldNukaNukaSlotSize} * kNukaNukaSlots, OldNukaNukaFirstRecordFits},
      .createEmpty = CreateEmptyNukaNukaFile,
      .copyOldRecords = CopyOldNukaNukaSlots,
      .readTextFlags = ReadNukaNukaTextFlags,
      .writeSlot = WriteNukaNukaSlot,
      .readText = ReadNukaNukaText,
      .toText = NukaNukaToText,
      .toCollection = TextToNukaNuka,
      .measureSlot = MeasureNukaNukaSlot,
      .describeSlot = DescribeNukaNukaSlot,
      .sampleCollection = NukaNukaSampleCollection,
      .summarize = NukaNukaOptionSummary,
      .grid =
          {
              .boxSize = 0,
              .minimumCellSize = 5.0,
              .imageCellSize = 6.0,
              .readProblems = ReadNukaNukaGridProblems,
              .holdsSolution = HoldsNukaNukaSolution,
              .markCell = MarkNukaNukaCell,
              .twoDigitNumbers = true,
              .wallCell = NUK_CELL_WALL,
              .dotCell = NUK_CELL_DOT,
          },
  };
  return description;
}

}  // namespace zeb
