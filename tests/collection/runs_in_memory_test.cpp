// The runs of both kinds on the in-memory file system: each writes there
// exactly the files and bytes that it writes on the disk, reports the same
// result, and touches nothing else; and no fault of the file system under it
// loses or half-writes a file.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "collection/run_result.h"
#include "every_fault.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_runs.h"
#include "platform/memory_file_system.h"
#include "test_context.h"
#include "test_files.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_runs.h"

namespace zeb::test {
namespace {

// File names and their bytes, in one directory.
using Files = std::map<std::string, Bytes>;

Bytes OldZolmarFile() {
  Bytes old;
  for (int record = 0; record < 3; ++record) {
    old.insert(old.end(), {static_cast<std::uint8_t>(record == 1 ? 8 : 7), 0});
    old.insert(old.end(), 45, static_cast<std::uint8_t>(0x12 + record));
  }
  return old;
}

Bytes OldNukaNukaFile() {
  Bytes old(10004 + 10, 0);
  const Bytes slot = {1, 0, 3, 2, 1, 200, 100, 0, 15, 150};
  std::copy(slot.begin(), slot.end(), old.begin());
  return old;
}

const char kZolmarText[] =
    "123456789\r\n456789123\r\n789123456\r\n234567891\r\n567891234\r\n891234567\r\n"
    "345678912\r\n678912345\r\n912345678\r\n";
const char kNukaNukaText[] = "1#.0\r\nF+0\xb1\r\n\r\n00\r\n12\r\n";

// A run in `dir` (no trailing '/'), whose settings file is dir/zebconv.ini.
using Run = std::function<RunResult(const RunContext&, const std::string& dir)>;

struct RunCase {
  const char* name;
  Files before;
  Run run;
  // Whether every file ends as it was or complete whatever fails. A missing
  // collection is created empty in place, and one cut short by a failure
  // stays so (the E02 of the window), so a run that creates one is not.
  bool allOrNothing = true;
};

RunResult ZolmarToTextIn(const RunContext& context, const std::string& dir) {
  return ZolmarToText(context, dir + "/zebconv.ini", dir + "/c.zol", dir + "/t.txt");
}
RunResult TextToZolmarIn(const RunContext& context, const std::string& dir) {
  return TextToZolmar(context, dir + "/zebconv.ini", dir + "/c.zol", dir + "/t.txt");
}
RunResult NukaNukaToTextIn(const RunContext& context, const std::string& dir) {
  return NukaNukaToText(context, dir + "/zebconv.ini", dir + "/c.nuk", dir + "/t.txt");
}
RunResult TextToNukaNukaIn(const RunContext& context, const std::string& dir) {
  return TextToNukaNuka(context, dir + "/zebconv.ini", dir + "/c.nuk", dir + "/t.txt");
}

const Bytes kSettings = BytesOf("[ZolmarTextOut]\r\nKeisen=1\r\n[NukaNukaTextOut]\r\nHankaku=0\r\n");

const RunCase kRunCases[] = {
    {"ZolmarToTextUpgradingAnOldFile",
     {{"zebconv.ini", kSettings}, {"c.zol", OldZolmarFile()}, {"t.txt", BytesOf("old")}},
     ZolmarToTextIn},
    {"ZolmarToTextCreatingTheCollectionAndTheText", {}, ZolmarToTextIn, false},
    {"TextToZolmar", {{"c.zol", OldZolmarFile()}, {"t.txt", BytesOf(kZolmarText)}}, TextToZolmarIn},
    {"TextToZolmarWithoutAProblem", {{"t.txt", BytesOf("no grid here\r\n")}}, TextToZolmarIn},
    {"TextToZolmarWithoutTheText", {}, TextToZolmarIn},
    {"NukaNukaToTextUpgradingAnOldFile",
     {{"zebconv.ini", kSettings}, {"c.nuk", OldNukaNukaFile()}, {"t.txt", BytesOf("old\r\n")}},
     NukaNukaToTextIn},
    {"NukaNukaToTextOfAFileTooShortToUpgrade", {{"c.nuk", BytesOf("nuka")}}, NukaNukaToTextIn},
    {"TextToNukaNuka", {{"t.txt", BytesOf(kNukaNukaText)}}, TextToNukaNukaIn},
};

class RunsInMemory : public testing::TestWithParam<RunCase> {};

// `text` with every path below `dir` made relative to it, to compare two places.
std::string WithoutDir(std::string text, const std::string& dir) {
  const std::string prefix = dir + "/";
  for (std::size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
  return text;
}

// The result with `dir` taken out of its file name and its notices.
RunResult Relative(RunResult result, const std::string& dir) {
  if (result.file.rfind(dir + "/", 0) == 0) result.file = result.file.substr(dir.size() + 1);
  for (UndoneAppend& notice : result.notices) notice.text = WithoutDir(notice.text, dir);
  return result;
}

void ExpectSameResult(const RunResult& a, const RunResult& b) {
  EXPECT_EQ(a.outcome, b.outcome);
  EXPECT_EQ(a.problems, b.problems);
  EXPECT_EQ(a.file, b.file);
  EXPECT_EQ(RunCause(a), RunCause(b));
  EXPECT_EQ(a.refusal, b.refusal);
  EXPECT_EQ(a.notices, b.notices);
}

// What the user was shown, each message's text (paths below `dir` made
// relative), title and style.
using Shown = std::vector<std::tuple<std::string, std::string, unsigned>>;
Shown ShownIn(const RecordingServices& services, const std::string& dir) {
  Shown shown;
  for (const RecordingServices::Message& message : services.messages)
    shown.emplace_back(WithoutDir(message.text, dir), message.title, message.style);
  return shown;
}

TEST_P(RunsInMemory, WriteWhatTheyWriteOnTheDisk) {
  const RunCase& c = GetParam();

  TempDir dir;
  for (const auto& [name, bytes] : c.before) WriteBytes(dir.File(name), bytes);
  TestContext onDisk;
  const RunResult diskResult = Relative(c.run(onDisk, dir.path()), dir.path());
  Files diskFiles;
  for (const std::string& name : dir.Entries()) diskFiles[name] = ReadBytes(dir.File(name));

  MemoryFileSystem memory;
  memory.AddDirectory("/w");
  for (const auto& [name, bytes] : c.before) memory.SetContents("/w/" + name, bytes);
  RecordingServices services;
  const RunContext inMemory{memory, services, {}, {}};
  const RunResult memoryResult = Relative(c.run(inMemory, "/w"), "/w");
  Files memoryFiles;
  for (const std::string& path : memory.Files()) {
    ASSERT_EQ(path.rfind("/w/", 0), 0u) << path << " lies outside the run's directory";
    memoryFiles[path.substr(3)] = *memory.Contents(path);
  }

  ExpectSameResult(memoryResult, diskResult);
  EXPECT_EQ(memoryFiles, diskFiles);
  EXPECT_EQ(ShownIn(services, "/w"), ShownIn(onDisk.services, dir.path()));
  EXPECT_EQ(services.busyDepth, 0);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, RunsInMemory, testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The in-memory file system under the faulting one: every failure of every
// operation leaves each file as it was or as the clean run left it. Without
// a settings file, since a failed read of one gives the defaults, which
// would change what a run writes.
TEST_P(RunsInMemory, NoFaultLosesOrHalfWritesAFile) {
  RunCase c = GetParam();
  if (!c.allOrNothing) GTEST_SKIP() << "creates a collection in place";
  c.before.erase("zebconv.ini");
  MemoryFileSystem memory;
  FaultingFileSystem faults(memory);
  RecordingServices services;
  const RunContext context{faults, services, {}, {}};
  auto setup = [&] {
    for (const std::string& path : memory.Files()) memory.Discard(path);
    memory.AddDirectory("/w");
    for (const auto& [name, bytes] : c.before) memory.SetContents("/w/" + name, bytes);
  };
  auto snapshot = [&] {
    Files files;
    for (const std::string& path : memory.Files()) files[path] = *memory.Contents(path);
    return files;
  };
  setup();
  const Files before = snapshot();
  c.run(context, "/w");
  const Files after = snapshot();

  ForEveryFault(
      faults, setup,
      [&] {
        c.run(context, "/w");
        return true;
      },
      [&](bool) {
        const Files now = snapshot();
        std::set<std::string> names;
        for (const Files* files : {&now, &before, &after})
          for (const auto& entry : *files) names.insert(entry.first);
        for (const std::string& name : names) {
          const auto state = [&](const Files& files) {
            const auto found = files.find(name);
            return found == files.end() ? std::optional<Bytes>() : found->second;
          };
          EXPECT_TRUE(state(now) == state(before) || state(now) == state(after)) << name;
        }
      });
}

}  // namespace
}  // namespace zeb::test
