/*
 * Gathers the constants, window texts and functions of the ZOLMAR kind into one table, through
 * which the layers above the kinds work with its collections. No work on a file happens here: the
 * entries point at functions that position, upgrade, read, write and describe slots. The nested
 * grid entry does the same for drawing, with a fixed side of 9 and boxes of 3.
 */
#include "zolmar/zolmar_description.h"

#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_grid_problems.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_runs.h"
#include "zolmar/zolmar_sample.h"
#include "zolmar/zolmar_settings.h"
#include "zolmar/zolmar_text_flags.h"
#include "zolmar/zolmar_writer.h"

namespace zeb {

// Every call returns the same object, which lasts until the program ends, so callers may keep the
// reference.
const KindDescription& ZolmarDescription() {
  // Built once, on the first call, so ZolmarOutputOptions() runs only then. Designated
  // initialisers must follow the order in which KindDescription declares its members, so a new
  // entry goes where its member stands. The old layout's size works out as 47 * 100 = 4700 bytes.
  static const KindDescription description{
      .kind = kKindZolmar,
      .name = "zolmar",
      .label = "ZOLMAR",
      .windowNotOfTheKind = WindowText("Causes", "ZOLMAR のデータファイルではありません"),
      .windowToDataQuestion = WindowText("Messages",
                                         "テキスト(一般)ファイル( %1 )からデータを取り込みます。\n"
                                         "　ＺＯＬＭＡＲファイル名は、( %2 )です。\n\n"
                                         "(もしＺＯＬＭＡＲファイルが存在した場合、上書されます。）"),
      .extension = ".zol",
      .typeListEntry = "ZOLMAR    (*.zol)",  // the same in every language: not marked
      .header = kZolmarHeader,
      .slotCount = kZolmarSlots,
      .mostBytes = kZolmarMaxFileSize,
      .settingKeys = kZolmarSettingKeys,
      .textOutSection = setting::kZolmarOutHankaku.section,
      .outputOptions = ZolmarOutputOptions(),
      .textInOption = setting::kZolmarInZero,
      .textInCaption = WindowText("Kinds", "'0'を認識する"),
      .seekSlot = SeekZolmarSlot,
      .isVersion2File = IsZolmarVersion2File,
      .upgrade = UpgradeZolmarFile,
      .workFileName = kZolmarWorkFileName,
      // Any status word is carried through, so only the size and the bytes tell.
      .oldLayout = {kOldZolmarRecordSize * kZolmarSlots, nullptr},
      .createEmpty = CreateEmptyZolmarFile,
      .copyOldRecords = CopyOldZolmarRecords,
      .readTextFlags = ReadZolmarTextFlags,
      .writeSlot = WriteZolmarSlot,
      .readText = ReadZolmarText,
      .toText = ZolmarToText,
      .toCollection = TextToZolmar,
      .measureSlot = MeasureZolmarSlot,
      .describeSlot = DescribeZolmarSlot,
      .sampleCollection = ZolmarSampleCollection,
      .summarize = ZolmarOptionSummary,
      .grid =
          {
              .boxSize = 3,
              .minimumCellSize = 7.0,
              .imageCellSize = 9.0,
              .readProblems = ReadZolmarGridProblems,
              .holdsSolution = HoldsZolmarSolution,
              .markCell = MarkZolmarCell,
              .fixedSide = 9,
          },
  };
  return description;
}

}  // namespace zeb
