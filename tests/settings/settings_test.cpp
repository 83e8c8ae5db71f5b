// The settings file: where it is found, what a new one holds, how keys read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "faulting_file_system.h"
#include "kinds/kinds_settings.h"
#include "nukanuka/nukanuka_settings.h"
#include "platform/posix_file_system.h"
#include "settings/settings.h"
#include "test_files.h"
#include "zolmar/zolmar_settings.h"

namespace zeb {
namespace {

// Checks the settings functions on real files in temporary directories. EnsureSettingsFile turns a
// bare file name into a full path, that of a file found on the search path or of a new one in the
// current directory, and ReadSetting and WriteSetting then work on that path. The fixture points
// the current directory and the search variables at empty directories, so a test starts without a
// settings file. Many tests compare the bytes of the file, because finding or reading it must not
// change it.
PosixFileSystem disk;
// No overrides: what is read through it comes from the file or from the default.
const SettingOverrides none;

using test::ScopedEnv;
using test::TempDir;

// The bytes of a new settings file: sections and keys in table order.
const std::string kNewSettingsFile =
    "[System]\r\nSame=0\r\n"
    "\r\n[ZolmarTextOut]\r\nHankaku=1\r\nKeisen=0\r\nKuuhaku=0\r\nZero=0\r\nMondai=0\r\nSuuji=0\r\n"
    "\r\n[ZolmarTextIn]\r\nZero=0\r\n"
    "\r\n[NukaNukaTextOut]\r\nHankaku=1\r\nKeisen=0\r\nKuuhaku=0\r\nMondai=0\r\nKabe=1\r\n"
    "\r\n[NukaNukaTextIn]\r\nKeisen=0\r\n";

// A search path of empty directories, so that no settings file of the
// machine's or the user's is found.
class SettingsFileTest : public testing::Test {
 protected:
  // The fixture does not create this directory; a test that needs it does so itself.
  std::string UserDirectory() { return config.path() + "/zebconv"; }

  // Declared before the guards that take their paths. Destruction runs in reverse, so the
  // directories outlive the guards.
  TempDir cwd, config, bin;
  test::ScopedCurrentDir inside{cwd.path()};
  ScopedEnv home{"HOME", config.path().c_str()};
  ScopedEnv xdg{"XDG_CONFIG_HOME", config.path().c_str()};
  ScopedEnv path{"PATH", bin.path().c_str()};
  // Read after `inside` has changed the directory. The system's own spelling is taken, since it
  // can differ from cwd.path() when a link is on the way.
  const std::string here = std::filesystem::current_path().string();
};

TEST_F(SettingsFileTest, CreatedInTheCurrentDirectoryWithTheFourteenDefaultsInOrder) {
  // Passed in as the bare name and replaced by the full path, which the later reads use.
  std::string settings = kSettingsFileName;
  EnsureSettingsFile(disk, settings, AllSettings());
  EXPECT_EQ(settings, here + "/zebconv.ini");
  EXPECT_EQ(test::ReadText(cwd.File("zebconv.ini")), kNewSettingsFile);
  EXPECT_EQ(cwd.Entries(), std::vector<std::string>{"zebconv.ini"});
  for (const SettingKey& key : AllSettings())
    EXPECT_EQ(ReadSetting(disk, none, key, settings), key.defaultValue) << key.section << " " << key.key;
}

TEST_F(SettingsFileTest, AFileOnTheSearchPathIsUsedWhereItIs) {
  std::filesystem::create_directories(UserDirectory());
  const std::string found = UserDirectory() + "/zebconv.ini";
  // Holds one key of the fourteen, so a file completed with defaults would differ from it. The
  // value 1 also differs from the default 0.
  test::WriteText(found, "[ZolmarTextOut]\r\nKeisen=1\r\n");
  std::string settings = kSettingsFileName;
  EnsureSettingsFile(disk, settings, AllSettings());
  EXPECT_EQ(settings, found);
  EXPECT_EQ(test::ReadText(found), "[ZolmarTextOut]\r\nKeisen=1\r\n") << "not completed";
  EXPECT_EQ(cwd.Entries(), std::vector<std::string>{});
  EXPECT_EQ(ReadSetting(disk, none, setting::kZolmarOutKeisen, settings), 1);
}

TEST_F(SettingsFileTest, AFullPathStaysAsItIs) {
  const std::string full = bin.File("zebconv.ini");
  test::WriteText(full, "[System]\r\nSame=1\r\n");
  std::string settings = full;
  EnsureSettingsFile(disk, settings, AllSettings());
  EXPECT_EQ(settings, full);
  EXPECT_EQ(test::ReadText(full), "[System]\r\nSame=1\r\n");
}

TEST_F(SettingsFileTest, AFileDeletedMeanwhileIsRecreatedWhereItWas) {
  // A full path whose directory exists but whose file does not: the new file must appear there and
  // not in the current directory.
  std::string settings = UserDirectory() + "/zebconv.ini";
  std::filesystem::create_directories(UserDirectory());
  EnsureSettingsFile(disk, settings, AllSettings());
  EXPECT_EQ(settings, UserDirectory() + "/zebconv.ini");
  EXPECT_EQ(test::ReadText(settings), kNewSettingsFile);
}

TEST_F(SettingsFileTest, WhenItCannotBeCreatedNothingIsWrittenAndDefaultsRead) {
  test::FaultingFileSystem faults(disk);
  // Makes the first open fail. FaultFired() below proves that the failure was really met.
  faults.Arm(test::FileOp::kOpen, 1);
  std::string settings = kSettingsFileName;
  EnsureSettingsFile(faults, settings, AllSettings());
  EXPECT_TRUE(faults.FaultFired());
  // The path is completed even though no file came of it, so later calls have a place to look.
  EXPECT_EQ(settings, here + "/zebconv.ini");
  EXPECT_EQ(cwd.Entries(), std::vector<std::string>{});
  // Kabe has the default 1, so this cannot be mistaken for a plain 0 from a failed read.
  EXPECT_EQ(ReadSetting(disk, none, setting::kNukaNukaOutKabe, settings), 1);
}

TEST_F(SettingsFileTest, AMissingKeyReadsAsItsDefaultAndIsNotAdded) {
  const std::string file = cwd.File("zebconv.ini");
  const std::string withoutHankaku = "[ZolmarTextOut]\r\nKeisen=0\r\n";
  test::WriteText(file, withoutHankaku);
  // Read before and after EnsureSettingsFile, since neither the read nor the search may add the
  // key.
  EXPECT_EQ(ReadSetting(disk, none, setting::kZolmarOutHankaku, file), 1);
  std::string settings = kSettingsFileName;
  EnsureSettingsFile(disk, settings, AllSettings());
  EXPECT_EQ(ReadSetting(disk, none, setting::kZolmarOutHankaku, settings), 1);
  EXPECT_EQ(test::ReadText(file), withoutHankaku);
}

TEST_F(SettingsFileTest, AnyNumberButZeroIsOnAndALetterIsOff) {
  const std::string file = cwd.File("zebconv.ini");
  test::WriteText(file, "[ZolmarTextOut]\r\nKeisen=2\r\nHankaku=x\r\n");
  // The number comes back as written and is not reduced to 1, so callers have to test for
  // non-zero.
  EXPECT_EQ(ReadSetting(disk, none, setting::kZolmarOutKeisen, file), 2);
  // The default of Hankaku is 1: a value that is present but no number gives 0 and does not fall
  // back to the default.
  EXPECT_EQ(ReadSetting(disk, none, setting::kZolmarOutHankaku, file), 0);
}

TEST_F(SettingsFileTest, AWriteWithoutAFileCreatesItWithThatKeyAlone) {
  const std::string file = cwd.File("zebconv.ini");
  WriteSetting(disk, setting::kSystemSame, 1, file);
  EXPECT_EQ(test::ReadText(file), "[System]\r\nSame=1\r\n");
  // The second write meets an existing file and must replace the 1 there, or the read below would
  // still find it.
  WriteSetting(disk, setting::kSystemSame, 0, file);
  EXPECT_EQ(ReadSetting(disk, none, setting::kSystemSame, file), 0);
}

TEST_F(SettingsFileTest, OverridesWinForTheRunAndLeaveTheFile) {
  const std::string file = cwd.File("zebconv.ini");
  test::WriteText(file, "[ZolmarTextOut]\r\nKeisen=0\r\n");
  SettingOverrides overrides;
  overrides.Set(setting::kZolmarOutKeisen, 1);
  overrides.Set(setting::kZolmarOutKeisen, 3);  // the last one holds
  EXPECT_EQ(ReadSetting(disk, overrides, setting::kZolmarOutKeisen, file), 3);
  EXPECT_EQ(ReadSetting(disk, overrides, setting::kNukaNukaOutKeisen, file), 0)
      << "same key, other section";
  // The override lives in its own object, so a read without it still sees the 0 of the file.
  EXPECT_EQ(ReadSetting(disk, none, setting::kZolmarOutKeisen, file), 0);
  EXPECT_EQ(test::ReadText(file), "[ZolmarTextOut]\r\nKeisen=0\r\n");
}

TEST(FindSettingTest, FindsAKeyOfASectionIgnoringCase) {
  // Section and key match in any case, but the result carries the spelling of the table.
  const auto found = FindSetting(AllSettings(), "zolmartextin", "ZERO");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->section, "ZolmarTextIn");
  EXPECT_EQ(found->key, "Zero");
  // Keisen and Kabe do exist in other sections, so a search by key alone would wrongly find them
  // here.
  EXPECT_FALSE(FindSetting(AllSettings(), "ZolmarTextIn", "Keisen"));
  EXPECT_FALSE(FindSetting(AllSettings(), "ZolmarTextOut", "Kabe"));
  EXPECT_FALSE(FindSetting(AllSettings(), "", ""));
}

}  // namespace
}  // namespace zeb
