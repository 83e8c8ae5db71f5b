// The file types as a desktop's MIME database knows them from our
// shared-mime-info package, and the entries that name them: the menu entry
// opens them, the thumbnailer entry draws them.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QMimeDatabase>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "run_program.h"
#include "test_files.h"

namespace zeb::test {
namespace {

constexpr const char* kZolmarType = "application/x-zolmar-collection";
constexpr const char* kNukaNukaType = "application/x-nukanuka-collection";
// The line of an entry that declares both.
constexpr std::string_view kBothTypes =
    "\nMimeType=application/x-zolmar-collection;application/x-nukanuka-collection;\n";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A file's first bytes as our writers put them.
Bytes Header(const char* name) {
  Bytes header(16, 0);
  for (size_t i = 0; name[i]; ++i) header[i] = static_cast<std::uint8_t>(name[i]);
  return header;
}

class DesktopFilesTest : public testing::Test {
 protected:
  TempDir dir;
};

TEST_F(DesktopFilesTest, CollectionsAreKnownByNameAndByHeader) {
  Bytes zolmar = Header("zolmar2");
  zolmar.resize(216, 0);
  zolmar[16] = 8;  // the first slot empty
  Bytes nukanuka = Header("nuka2");
  nukanuka.resize(116, 0);
  struct Case {
    const char* file;
    Bytes bytes;
    const char* type;
  };
  const Case cases[] = {
      {"puzzles.zol", zolmar, kZolmarType},
      {"PUZZLES.ZOL", {}, kZolmarType},
      {"puzzles", zolmar, kZolmarType},  // no extension: the header tells
      {"walls.nuk", nukanuka, kNukaNukaType},
      {"walls", nukanuka, kNukaNukaType},
      {"walls.Nuk", {}, kNukaNukaType},
      // A text that begins with the word is no collection.
      {"notes", BytesOf("zolmar2 puzzles to do\n"), "text/plain"},
      {"more-notes", BytesOf("nuka2 is next\n"), "text/plain"},
  };
  QMimeDatabase database;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteBytes(dir.File(c.file), c.bytes);
    EXPECT_EQ(database.mimeTypeForFile(QString::fromStdString(dir.File(c.file))).name().toStdString(),
              c.type);
  }
  for (const char* type : {kZolmarType, kNukaNukaType}) {
    SCOPED_TRACE(type);
    const QMimeType known = database.mimeTypeForName(QString::fromLatin1(type));
    ASSERT_TRUE(known.isValid());
    EXPECT_FALSE(known.comment().isEmpty());
  }
}

TEST_F(DesktopFilesTest, TheMenuEntryOpensBothTypesWithTheFile) {
  QSettings entry(QStringLiteral(ZEBCONV_PACKAGING_DIR "/zebconv.desktop"), QSettings::IniFormat);
  entry.beginGroup(QStringLiteral("Desktop Entry"));
  EXPECT_EQ(entry.value("Exec").toString().toStdString(), "zebconv-gui %f");
  const std::string types = ReadFile(ZEBCONV_PACKAGING_DIR "/zebconv.desktop");
  EXPECT_NE(types.find(kBothTypes), std::string::npos);
}

// The thumbnailer entry's command line, its %s, %i and %o filled in as a file
// manager fills them, run with the programs on PATH.
TEST_F(DesktopFilesTest, TheThumbnailerEntryMakesAPicture) {
  const std::string entry = ReadFile(ZEBCONV_PACKAGING_DIR "/zebconv.thumbnailer");
  EXPECT_NE(entry.find(kBothTypes), std::string::npos);
  const size_t exec = entry.find("\nExec=");
  ASSERT_NE(exec, std::string::npos);
  std::istringstream line(entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6));
  std::vector<std::string> words;
  for (std::string word; line >> word;) {
    if (word == "%s") word = "256";
    if (word == "%i") word = dir.File("in put.zol");
    if (word == "%o") word = dir.File("out.png");
    words.push_back(word);
  }
  ASSERT_EQ(words.front(), "zebconv");
  Bytes collection = Header("zolmar2");
  collection.push_back(7);  // a problem of one given digit
  collection.push_back(0);
  for (int cell = 0; cell < 81; ++cell) collection.push_back(cell == 0 ? 5 : 0);
  for (int slot = 1; slot < 100; ++slot) collection.insert(collection.end(), {8, 0});
  WriteBytes(dir.File("in put.zol"), collection);
  std::vector<std::string> arguments(words.begin() + 1, words.end());
  const ProgramResult made = RunProgram(ZEBCONV_BIN_DIR "/" + words.front(), arguments, dir.path(),
                                        {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const QImage image(QString::fromStdString(dir.File("out.png")));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 256);
}

}  // namespace
}  // namespace zeb::test

int main(int argc, char** argv) {
  // The MIME database of this test, built as the package's trigger builds the
  // system's: ours first, then the system's. Set before Qt first reads it.
  zeb::test::TempDir data;
  const std::string packages = data.File("mime/packages");
  std::filesystem::create_directories(packages);
  std::filesystem::copy_file(ZEBCONV_PACKAGING_DIR "/zebconv-mime.xml", packages + "/zebconv.xml");
  const zeb::test::ProgramResult update =
      zeb::test::RunProgram("/usr/bin/update-mime-database", {data.File("mime")});
  if (update.exitCode != 0) {
    std::fprintf(stderr, "update-mime-database failed: %s\n", update.err.c_str());
    return 1;
  }
  setenv("XDG_DATA_DIRS", (data.path() + ":/usr/share").c_str(), 1);
  setenv("XDG_DATA_HOME", data.File("home").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
