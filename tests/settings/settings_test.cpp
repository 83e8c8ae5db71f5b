#include <gtest/gtest.h>

#include "settings/settings.h"
#include "test_files.h"

namespace zeb {
namespace {

TEST(SettingsTest, MissingKeyReadsDefault) {
  test::TempDir dir;
  test::WriteText(dir.File("zebconv.ini"), "[ZolmarTextOut]\r\nKeisen=1\r\n");
  EXPECT_EQ(ReadSetting(setting::kZolmarOutKeisen, dir.File("zebconv.ini")), 1);
  EXPECT_EQ(ReadSetting(setting::kZolmarOutHankaku, dir.File("zebconv.ini")), 1);
}

}  // namespace
}  // namespace zeb
