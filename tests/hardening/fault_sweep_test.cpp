// Every run that writes a user's files, with each of its file operations
// failing in turn: every open, read, write, seek, rename, delete, truncate,
// sync, append journal and directory made, every write also running out of
// disk, and every rename also
// meeting a second file system. Whatever fails, each file in the settings
// directory and the collection's directory holds its bytes from before the
// run or its complete bytes from a run without a fault, no other file (work
// file, temporary file) is left in either, a run that reports success has
// done all of its work, and a run that reports failure has left its target
// as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "cli/command.h"
#include "draw/image_export.h"
#include "draw/svg_writer.h"
#include "every_fault.h"
#include "kinds/kinds_settings.h"
#include "nukanuka/nukanuka_settings.h"
#include "platform/file_system.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_runs.h"
#include "nukanuka_samples.h"
#include "settings/settings.h"
#include "platform/file_operations.h"
#include "kinds/kinds.h"
#include "nukanuka/nukanuka_description.h"
#include "zolmar/zolmar_description.h"
#include "solve_runs/collection_solving.h"
#include "test_context.h"
#include "test_files.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_runs.h"
#include "zolmar_samples.h"

namespace zeb::test {
namespace {

// Every file under the settings and data directories, by its path below the
// sandbox's root.
using Snapshot = std::map<std::string, Bytes>;

// settings/ holds the settings file (and the upgrades' work files), data/ the
// collection and the text.
class Sandbox {
 public:
  std::string Path(const std::string& name) const { return root_.File(name); }
  std::string settings() const { return Path("settings/zebconv.ini"); }

  void Reset(const Snapshot& files) const {
    for (const char* dir : {"settings", "data"}) {
      std::filesystem::remove_all(Path(dir));
      std::filesystem::create_directory(Path(dir));
    }
    for (const auto& [name, bytes] : files) WriteBytes(Path(name), bytes);
  }

  // A directory made by the run is there as its name and a '/', its files
  // below it.
  Snapshot Take() const {
    Snapshot files;
    for (const char* dir : {"settings", "data"}) TakeDirectory(dir, files);
    return files;
  }

 private:
  void TakeDirectory(const std::string& dir, Snapshot& files) const {
    for (const auto& entry : std::filesystem::directory_iterator(Path(dir))) {
      const std::string name = dir + "/" + entry.path().filename().string();
      if (entry.is_directory() && !entry.is_symlink()) {
        files[name + "/"] = {};
        TakeDirectory(name, files);
      } else {
        files[name] = ReadBytes(entry.path());
      }
    }
  }

  TempDir root_;
};

// One run and the files it starts from. `run` returns whether the run
// reports success; runs that report nothing return true.
struct SweptRun {
  std::string name;
  Snapshot files;
  std::string target;  // the file the run exists to change
  bool reportsOutcome;
  std::function<bool(RunContext&, const Sandbox&)> run;
};

void PrintTo(const SweptRun& run, std::ostream* out) { *out << run.name; }

// The fourteen defaults as a created settings file holds them. A settings
// read that fails yields the default, so with these values such a fault
// cannot change what a run writes, and every outcome has one expected form.
Bytes DefaultSettingsFile() {
  std::string text;
  std::string_view section;
  for (const SettingKey& key : AllSettings()) {
    if (key.section != section) {
      if (!section.empty()) text += "\r\n";
      section = key.section;
      text += "[" + std::string(section) + "]\r\n";
    }
    text += std::string(key.key) + "=" + std::to_string(key.defaultValue) + "\r\n";
  }
  return BytesOf(text);
}

Bytes OldZolmarFile() {
  const Bytes full = fuzz::SampleOldZolmarFile();
  return Bytes(full.begin(), full.begin() + 5 * kOldZolmarRecordSize + 13);  // and 13 bytes over
}

Bytes OldNukaNukaFile() {
  Bytes old(2 * kOldNukaNukaSlotSize + 30, 0);
  for (std::size_t slot = 0; slot < 3; ++slot) {
    const Bytes record = {1, 0, 4, 2, 1, 200, 100, 0, 15, 150, 0, static_cast<std::uint8_t>(72 + slot)};
    std::copy(record.begin(), record.end(), old.begin() + static_cast<long>(slot * kOldNukaNukaSlotSize));
  }
  return old;
}

// Two problems in the half-width layout, and an unended last line.
const char kZolmarText[] =
    "123456789\r\n456789123\r\n789123456\r\n234567891\r\n567891234\r\n891234567\r\n"
    "345678912\r\n678912345\r\n912345678\r\n\r\n"
    "000000001\r\n000000002\r\n000000003\r\n000000004\r\n000000005\r\n000000006\r\n"
    "000000007\r\n000000008\r\n000000009";
const char kNukaNukaText[] = "1#.0\r\nF+0\xb1\r\n\r\n* heading\r\n00\r\n12\r\n";  // "ｱ"

// Collections whose first problem has one solution and whose second has
// several: solving writes one problem and leaves the other.
Bytes SolvableZolmarCollection() {
  return ZolmarCollectionOf(
      {ZolmarCells("..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."),
       ZolmarCells(std::string(81, '.'))});
}

Bytes SolvableNukaNukaCollection() {
  Bytes file(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  const Bytes records = {1, 0, 3, 2, 2, 0, 0, 0, 0, 0,   // one solution
                         1, 0, 2, 2, 2, 0, 0, 0};        // two
  file.insert(file.end(), records.begin(), records.end());
  for (int slot = 2; slot < kNukaNukaSlots; ++slot) file.insert(file.end(), {0, 0, 0, 0});
  return file;
}

// The command line run in this process (its output kept off the terminal by
// the sweep's context); whether it exited with success.
bool Zebconv(RunContext& context, const std::vector<std::string>& words) {
  return RunCommandLine(context, words) == 0;
}

std::vector<SweptRun> Runs() {
  const Bytes settings = DefaultSettingsFile();
  const Bytes oldText = BytesOf("an earlier line without its line end");
  const Bytes zolmar = fuzz::SampleZolmarCollection();
  const Bytes nukanuka = fuzz::SampleNukaNukaCollection();
  auto ok = [](const RunResult& result) { return result.ok(); };
  return {
      {"UpgradeZolmarFile", {{"settings/zebconv.ini", settings}, {"data/c.zol", OldZolmarFile()}},
       "data/c.zol", false,
       [](const RunContext& context, const Sandbox& box) {
         UpgradeZolmarFile(context, box.settings(), box.Path("data/c.zol"));
         return true;
       }},
      {"UpgradeNukaNukaFile", {{"settings/zebconv.ini", settings}, {"data/c.nuk", OldNukaNukaFile()}},
       "data/c.nuk", false,
       [](const RunContext& context, const Sandbox& box) {
         UpgradeNukaNukaFile(context, box.settings(), box.Path("data/c.nuk"));
         return true;
       }},
      // A work file left by an interrupted upgrade never holds the only copy
      // of anything, and goes.
      {"UpgradeZolmarFileOverAStaleWorkFile",
       {{"settings/zebconv.ini", settings}, {"settings/zebzol.wk", BytesOf("stale")},
        {"data/c.zol", OldZolmarFile()}},
       "data/c.zol", false,
       [](const RunContext& context, const Sandbox& box) {
         UpgradeZolmarFile(context, box.settings(), box.Path("data/c.zol"));
         return true;
       }},
      {"UpgradeNukaNukaFileOverAStaleWorkFile",
       {{"settings/zebconv.ini", settings}, {"settings/zebnuka.wk", BytesOf("stale")},
        {"data/c.nuk", OldNukaNukaFile()}},
       "data/c.nuk", false,
       [](const RunContext& context, const Sandbox& box) {
         UpgradeNukaNukaFile(context, box.settings(), box.Path("data/c.nuk"));
         return true;
       }},
      {"ZolmarToText",
       {{"settings/zebconv.ini", settings}, {"data/c.zol", OldZolmarFile()}, {"data/t.txt", oldText}},
       "data/t.txt", true,
       [ok](const RunContext& context, const Sandbox& box) {
         return ok(ZolmarToText(context, box.settings(), box.Path("data/c.zol"), box.Path("data/t.txt")));
       }},
      {"NukaNukaToText",
       {{"settings/zebconv.ini", settings}, {"data/c.nuk", OldNukaNukaFile()}, {"data/t.txt", oldText}},
       "data/t.txt", true,
       [ok](const RunContext& context, const Sandbox& box) {
         return ok(NukaNukaToText(context, box.settings(), box.Path("data/c.nuk"), box.Path("data/t.txt")));
       }},
      {"TextToZolmar",
       {{"settings/zebconv.ini", settings}, {"data/c.zol", zolmar}, {"data/t.txt", BytesOf(kZolmarText)}},
       "data/c.zol", true,
       [ok](const RunContext& context, const Sandbox& box) {
         return ok(TextToZolmar(context, box.settings(), box.Path("data/c.zol"), box.Path("data/t.txt")));
       }},
      {"TextToNukaNuka",
       {{"settings/zebconv.ini", settings}, {"data/c.nuk", nukanuka}, {"data/t.txt", BytesOf(kNukaNukaText)}},
       "data/c.nuk", true,
       [ok](const RunContext& context, const Sandbox& box) {
         return ok(TextToNukaNuka(context, box.settings(), box.Path("data/c.nuk"), box.Path("data/t.txt")));
       }},
      {"ImportZolmarLines",
       {{"settings/zebconv.ini", settings}, {"data/c.zol", zolmar},
        {"data/t.txt", BytesOf("# two\n4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n"
                               "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..")}},
       "data/c.zol", true,
       [](RunContext& context, const Sandbox& box) {
         return Zebconv(context, {"import", "--settings", box.settings(), box.Path("data/t.txt"), box.Path("data/c.zol")});
       }},
      {"ImportNukaNukaBoard",
       {{"settings/zebconv.ini", settings}, {"data/c.nuk", nukanuka},
        {"data/t.txt", BytesOf("pzprv3\r\nnurikabe\r\n2\r\n3\r\n. 5 # \r\n+ . 1 \r\n")}},
       "data/c.nuk", true,
       [](RunContext& context, const Sandbox& box) {
         return Zebconv(context, {"import", "--settings", box.settings(), box.Path("data/t.txt"), box.Path("data/c.nuk")});
       }},
      {"ExportZolmarAsCsv",
       {{"settings/zebconv.ini", settings}, {"data/c.zol", OldZolmarFile()}, {"data/t.txt", oldText}},
       "data/t.txt", true,
       [](RunContext& context, const Sandbox& box) {
         return Zebconv(context, {"export", "--to", "csv", "--settings", box.settings(), box.Path("data/c.zol"),
                                  box.Path("data/t.txt")});
       }},
      {"ExportNukaNukaAsRows",
       {{"settings/zebconv.ini", settings}, {"data/c.nuk", nukanuka}, {"data/t.txt", oldText}},
       "data/t.txt", true,
       [](RunContext& context, const Sandbox& box) {
         return Zebconv(context, {"export", "--to", "rows", "--settings", box.settings(), box.Path("data/c.nuk"),
                                  box.Path("data/t.txt")});
       }},
      {"SolveZolmarCollection", {{"settings/zebconv.ini", settings}, {"data/c.zol", SolvableZolmarCollection()}},
       "data/c.zol", true,
       [](const RunContext& context, const Sandbox& box) {
         return SolveCollection(context, ZolmarDescription(), box.settings(), box.Path("data/c.zol")).ok;
       }},
      {"SolveNukaNukaCollection",
       {{"settings/zebconv.ini", settings}, {"data/c.nuk", SolvableNukaNukaCollection()}}, "data/c.nuk", true,
       [](const RunContext& context, const Sandbox& box) {
         return SolveCollection(context, NukaNukaDescription(), box.settings(), box.Path("data/c.nuk")).ok;
       }},
      // The images' directory is made on the way, two levels of it.
      {"ExportZolmarImagesIntoANewDirectory",
       {{"settings/zebconv.ini", settings}, {"data/c.zol", SolvableZolmarCollection()}}, "data/images/", false,
       [](const RunContext& context, const Sandbox& box) {
         draw::ImageExport request;
         request.kind = &ZolmarDescription();
         request.settingsPath = box.settings();
         request.collectionPath = box.Path("data/c.zol");
         request.directory = box.Path("data/images/svg");
         request.extension = "svg";
         return draw::ExportImages(context, request, [](const draw::Picture& picture) {
                  return std::optional<std::string>(draw::PictureToSvg(picture));
                }).ok();
       }},
      {"WriteSetting", {{"settings/zebconv.ini", settings}}, "settings/zebconv.ini", false,
       [](const RunContext& context, const Sandbox& box) {
         WriteSetting(context.files, setting::kNukaNukaInKeisen, 1, box.settings());
         return true;
       }},
      {"WriteSettingCreatingTheFile", {}, "settings/zebconv.ini", false,
       [](const RunContext& context, const Sandbox& box) {
         WriteSetting(context.files, setting::kSystemSame, 1, box.settings());
         return true;
       }},
      {"EnsureSettingsFile", {}, "settings/zebconv.ini", false,
       [](const RunContext& context, const Sandbox& box) {
         std::string path = box.settings();
         EnsureSettingsFile(context.files, path, AllSettings());
         return true;
       }},
  };
}

std::string Describe(const Snapshot& files) {
  std::string text;
  for (const auto& [name, bytes] : files) text += " " + name + " (" + std::to_string(bytes.size()) + " bytes)";
  return text.empty() ? " nothing" : text;
}

// A file's bytes, or nothing when it is absent.
std::optional<Bytes> StateOf(const Snapshot& files, const std::string& name) {
  const auto found = files.find(name);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

// Each file as it was or as the clean run left it; nothing the two lack.
void ExpectOldOrNew(const Snapshot& now, const Snapshot& before, const Snapshot& after) {
  std::set<std::string> names;
  for (const Snapshot* files : {&now, &before, &after})
    for (const auto& entry : *files) names.insert(entry.first);
  for (const std::string& name : names) {
    const std::optional<Bytes> state = StateOf(now, name);
    EXPECT_TRUE(state == StateOf(before, name) || state == StateOf(after, name))
        << name << " is neither as before nor complete: now" << Describe(now) << "; before"
        << Describe(before) << "; complete" << Describe(after);
  }
}

class FaultSweep : public testing::TestWithParam<SweptRun> {};

TEST_P(FaultSweep, NoFailureLosesOrHalfWritesAFile) {
  const SweptRun& run = GetParam();
  TestContext context;  // the upgrade's messages are recorded, off the terminal
  context.KeepPrintedInMemory();  // and so is what the commands print
  FaultingFileSystem& faults = context.faults;
  Sandbox box;
  const Snapshot& before = run.files;

  box.Reset(before);
  faults.Reset();
  ASSERT_TRUE(run.run(context, box));
  const Snapshot after = box.Take();
  ASSERT_NE(after, before) << "the run must change something";
  int calls = 0;
  std::string perKind;
  for (FileOp op : kAllFileOps) {
    calls += faults.OperationCount(op);
    perKind += std::string(" ") + FileOpName(op) + " " + std::to_string(faults.OperationCount(op));
  }
  const int writes = faults.OperationCount(FileOp::kWrite);
  const int renames = faults.OperationCount(FileOp::kRename);

  auto check = [&](bool succeeded) {
    const Snapshot now = box.Take();
    ExpectOldOrNew(now, before, after);
    if (!run.reportsOutcome) return;
    if (succeeded) {
      EXPECT_EQ(now, after) << "a success that did not finish";
    } else {
      EXPECT_EQ(StateOf(now, run.target), StateOf(before, run.target))
          << "a failure that changed " << run.target;
    }
  };
  int cases = 0;
  ForEveryFault(faults, [&] { box.Reset(before); }, [&] { return run.run(context, box); },
                [&](bool succeeded) {
                  ++cases;
                  check(succeeded);
                });

  // A rename that meets a second file system falls back on a copy, or fails cleanly.
  for (int n = 1; n <= renames; ++n) {
    SCOPED_TRACE(testing::Message() << "rename #" << n << " (other file system)");
    box.Reset(before);
    faults.Reset();
    faults.Arm(FileOp::kRename, n, FaultKind::kCrossDevice);
    check(run.run(context, box));
    ++cases;
  }

  EXPECT_EQ(cases, calls + writes + renames);
  std::cout << "[ sweep    ] " << run.name << ": " << calls << " calls failed (" << perKind.substr(1)
            << "), " << cases << " cases checked\n";
}

INSTANTIATE_TEST_SUITE_P(EveryRun, FaultSweep, testing::ValuesIn(Runs()),
                         [](const testing::TestParamInfo<SweptRun>& info) { return info.param.name; });

}  // namespace
}  // namespace zeb::test
