#pragma once
// One puzzle kind as every layer above the kinds sees it: its collection file,
// its rules, its options and the words that name them. Each kind describes
// itself once, in its own folder; the runs, the page output, the
// preview, the command line and the window take a description instead of
// asking which kind they have. The rules keep their own names, so a reader
// can follow each from the description to its kind's folder.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "collection/collection_upgrade.h"
#include "collection/text_read_result.h"
#include "collection/grid_description.h"
#include "collection/puzzle_kind.h"
#include "collection/run_result.h"
#include "collection/window_text.h"
#include "platform/file.h"
#include "settings/run_context.h"
#include "settings/settings.h"
#include "text/text_block_size.h"
#include "text/text_sink.h"

namespace zeb {

// A caption that depends on the layout: {half-width, full-width}. UTF-8.
struct OptionCaption {
  const char* halfWidth;
  const char* fullWidth;
  constexpr OptionCaption(const char* both) : halfWidth(both), fullWidth(both) {}
  constexpr OptionCaption(const char* half, const char* full) : halfWidth(half), fullWidth(full) {}
  const char* For(bool hankaku) const { return hankaku ? halfWidth : fullWidth; }
};

// One output option: its key in the kind's TextOut section, its bit in the
// kind's flag word, and its radio pair in the output options dialog (the
// first button for the bit set). An option with `dependsOn` is offered only
// while that bit is as `enabledWhenSet` says.
struct OutputOption {
  SettingKey key;
  unsigned flag;
  const char* label;
  OptionCaption set;
  OptionCaption clear;
  unsigned dependsOn = 0;
  bool enabledWhenSet = false;
};

// The bit that picks the half-width layout, the same in both kinds' flag words.
inline constexpr unsigned kHankakuFlag = 0x01;

// The labels of the main window's option summary, for a flag word. UTF-8, ""
// for an empty label.
inline constexpr int kOptionSummaryLabels = 7;
using OptionSummaryLabels = std::array<const char*, kOptionSummaryLabels>;

struct KindDescription {
  PuzzleKind kind;
  std::string_view name;           // the --kind word: "zolmar"
  std::string_view label;          // in messages: "ZOLMAR"
  // The window's words for a file that is no collection of the kind, UTF-8,
  // before its translation in the context "Causes".
  const char* windowNotOfTheKind;
  // The window's question before a text is read into a collection of the
  // kind: %1 the text's name, %2 the collection's. UTF-8, before its
  // translation in the context "Messages".
  const char* windowToDataQuestion;
  std::string_view extension;      // ".zol"; any case on disk
  const char* typeListEntry;       // the data pane's type list, UTF-8
  std::span<const std::uint8_t> header;  // what a version-2 collection begins with
  int slotCount;
  FileOffset mostBytes;  // no reader of a collection reads further than this

  // The settings: every key of the kind, in the order in which a new
  // settings file holds them; the output options (group order, which is also
  // the order in which the dialog stores them) and the one input option.
  std::span<const SettingKey> settingKeys;
  std::string_view textOutSection;
  std::span<const OutputOption> outputOptions;
  SettingKey textInOption;
  const char* textInCaption;       // check box 112, UTF-8

  // The rules, each under its own name in the kind's folder.
  bool (*seekSlot)(File& collection, int slot);
  bool (*isVersion2File)(FileSystem& files, const std::string& path);
  // ok, or why the collection is not in the version-2 layout afterwards.
  RunResult (*upgrade)(const RunContext& context, const std::string& settingsPath,
                       const std::string& collectionPath);
  // What the upgrade through the work file needs of the kind: the work
  // file's fixed name, what an old file can be, how an empty collection is
  // made and how the old records are copied (UpgradeThroughWorkFile).
  std::string_view workFileName;
  OldLayout oldLayout;
  Status (*createEmpty)(const RunContext& context, const std::string& path, bool reportFailures);
  RecordCopier copyOldRecords;
  unsigned (*readTextFlags)(const RunContext& context, const std::string& settingsPath);
  void (*writeSlot)(TextSink& sink, File& collection, int slot, unsigned flags);
  TextReadResult (*readText)(File& collection, File& text, int inputOption);
  RunResult (*toText)(const RunContext& context, std::string settingsPath,
                      std::string collectionPath, std::string textPath);
  RunResult (*toCollection)(const RunContext& context, std::string settingsPath,
                            std::string collectionPath, std::string textPath);
  // The size of slot n's text for `flags`; nothing for a slot the writer skips.
  std::optional<TextBlockSize> (*measureSlot)(File& collection, int slot, unsigned flags);
  // One line of `zebconv list` for slot n.
  std::string (*describeSlot)(File& collection, int slot);
  // A version-2 collection whose slot 0 holds the preview's sample problem.
  const std::vector<std::uint8_t>& (*sampleCollection)();
  OptionSummaryLabels (*summarize)(unsigned flags);

  // The kind's problems as the drawn layout's grids.
  GridDescription grid;
};

// The blank-cell option, which both kinds have under the same words.
constexpr OutputOption BlankCellOption(const SettingKey& key, unsigned flag) {
  return {key,
          flag,
          WindowText("Kinds", "空白出力:"),
          {WindowText("Kinds", "' '出力"), WindowText("Kinds", "'　'出力")},
          {WindowText("Kinds", "'0'出力"), WindowText("Kinds", "'０'出力")}};
}

// The flag word of `options` as the settings file at `settingsPath` holds them.
unsigned ReadTextFlags(const RunContext& context, std::span<const OutputOption> options,
                       const std::string& settingsPath);

// The three summary labels that both kinds begin with: layout, ruled lines,
// blank cells.
void SummarizeLayout(OptionSummaryLabels& labels, bool hankaku, bool keisen, bool kuuhaku);

}  // namespace zeb
