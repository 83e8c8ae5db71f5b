// Every file operation of the upgrade and of both runs made to fail in turn:
// whatever fails, the user's files are either as they were or completely
// converted, a reported success means converted, and no work or temporary
// file is left behind.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "every_fault.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_runs.h"
#include "nukanuka_test_files.h"
#include "test_context.h"

namespace zeb {
namespace {

using test::Bytes;
using test::Problem;

// The files of one scenario: name -> contents; a name that is missing is no file.
using Files = std::map<std::string, Bytes>;

Files Snapshot(const test::TempDir& dir) {
  Files files;
  for (const std::string& name : dir.Entries()) files[name] = test::ReadBytes(dir.File(name));
  return files;
}

struct Scenario {
  const char* name;
  Files start;
  // Runs the operation in `dir`; true when it reports success (always true
  // for the upgrade, which reports nothing).
  std::function<bool(const RunContext& context, const test::TempDir& dir)> run;
};

std::string Describe(const Files& files) {
  std::string text;
  for (const auto& [name, bytes] : files)
    text += name + " (" + std::to_string(bytes.size()) + " bytes) ";
  return text;
}

// Each file of `after` must be as it was or as the clean run left it. The run's
// own `target` (none for the upgrade, which reports nothing) must be the clean
// result after a reported success, and as it was after a reported failure.
void CheckNothingLost(const Scenario& scenario, const Files& clean, const Files& after, bool ok,
                      const std::string& target) {
  std::set<std::string> names;
  for (const auto& entry : after) names.insert(entry.first);
  for (const auto& entry : clean) names.insert(entry.first);
  for (const auto& entry : scenario.start) names.insert(entry.first);
  for (const std::string& name : names) {
    const auto now = after.find(name);
    const auto before = scenario.start.find(name);
    const auto done = clean.find(name);
    const bool asBefore = now == after.end()
                              ? before == scenario.start.end()
                              : before != scenario.start.end() && before->second == now->second;
    const bool asDone = now == after.end() ? done == clean.end()
                                           : done != clean.end() && done->second == now->second;
    EXPECT_TRUE(asBefore || asDone)
        << name << " is neither as before nor converted; " << Describe(after);
    if (name != target) continue;
    if (ok) {
      EXPECT_TRUE(asDone) << "success reported, " << name << " not converted";
    } else {
      EXPECT_TRUE(asBefore) << "failure reported, " << name << " changed";
    }
  }
}

void RunEveryFault(const Scenario& scenario, const std::string& target) {
  SCOPED_TRACE(scenario.name);
  test::TestContext user;
  test::TempDir dir;
  auto setup = [&] {
    for (const std::string& name : dir.Entries()) std::remove(dir.File(name).c_str());
    for (const auto& [name, bytes] : scenario.start) test::WriteBytes(dir.File(name), bytes);
  };
  auto action = [&] { return scenario.run(user, dir); };

  setup();
  ASSERT_TRUE(action());
  const Files clean = Snapshot(dir);
  ASSERT_NE(clean, scenario.start) << "the clean run changes nothing to check";

  test::ForEveryFault(user.faults, setup, action, [&](bool succeeded) {
    CheckNothingLost(scenario, clean, Snapshot(dir), succeeded, target);
    EXPECT_EQ(user.services.busyDepth, 0);
  });
}

const std::vector<NukaNukaProblem> kRecords = {Problem(3, 2, {1, 200, 0, 100, 150, 72}),
                                               Problem(2, 0, {}, 0), Problem(4, 1, {5, 6, 7, 8})};

TEST(NukaNukaFaults, TheUpgrade) {
  const Scenario scenario{
      "upgrade", {{"walls.nuk", test::OldCollection(kRecords)}}, [](const RunContext& context, const test::TempDir& dir) {
        UpgradeNukaNukaFile(context, dir.File("zebconv.ini"), dir.File("walls.nuk"));
        return true;
      }};
  RunEveryFault(scenario, "");
}

TEST(NukaNukaFaults, TheToTextRunWithItsUpgrade) {
  const Scenario scenario{"to text",
                          {{"walls.nuk", test::OldCollection(kRecords)},
                           {"walls.txt", Bytes{'o', 'l', 'd', '\r', '\n'}}},
                          [](const RunContext& context, const test::TempDir& dir) {
                            return NukaNukaToText(context, dir.File("zebconv.ini"), dir.File("walls.nuk"),
                                                  dir.File("walls.txt"))
                                .ok();
                          }};
  RunEveryFault(scenario, "walls.txt");
}

TEST(NukaNukaFaults, TheToCollectionRun) {
  const std::string text = "*\r\n1#0\r\n.+\xb1\r\n\r\n12\r\n34\r\n\r\n\x82\x50\x81\xa1\r\n";  // １■
  const Scenario scenario{"to collection",
                          {{"walls.nuk", test::Version2Collection({Problem(1, 1, {9})})},
                           {"walls.txt", Bytes(text.begin(), text.end())}},
                          [](const RunContext& context, const test::TempDir& dir) {
                            return TextToNukaNuka(context, dir.File("zebconv.ini"), dir.File("walls.nuk"),
                                                  dir.File("walls.txt"))
                                .ok();
                          }};
  RunEveryFault(scenario, "walls.nuk");
}

}  // namespace
}  // namespace zeb
