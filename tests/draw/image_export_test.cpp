// Images written for a collection: which files, under which names, and what
// happens when something is missing or cannot be written.

#include "draw/image_export.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "draw/svg_writer.h"
#include "kinds/kinds.h"
#include "nukanuka/nukanuka_description.h"
#include "print_test_files.h"
#include "test_context.h"

namespace zeb::draw {
namespace {

using test::TempDir;

// Saves small collections in a temporary folder, runs ExportImages on them with an SVG encoder
// passed in as a function, and compares the outcome with the files on disk. The fixture holds the
// shared context, folder and collection paths, and its request builder gives each test a starting
// request to adjust. Failures are checked as text, next to the list of written paths and the
// contents of the images folder. Tests that need a failure get it from bad paths, from faults
// armed in the context, from links and a FIFO set up beforehand, or from an encoder that returns
// nothing.
std::optional<std::string> Svg(const Picture& picture) { return PictureToSvg(picture); }

// The export's failure in the command line's words; empty when it wrote every image.
std::string Words(const ImageExportResult& result) {
  // With success mapped to an empty string, a test can compare with "" and an unexpected failure
  // prints its own message.
  return result.ok() ? std::string() : DescribeRunResult(result.failure);
}

class ImageExportTest : public testing::Test {
 protected:
  ImageExport Request(const std::string& collection) {
    ImageExport request;
    // The last letter of the path picks the kind: "easy.zol" ends in l and gives ZOLMAR, while
    // "walls.nuk" falls to NUKANUKA. A path with another ending also counts as NUKANUKA, and an
    // empty path must not be passed, because back() needs a character.
    request.kind = collection.back() == 'l' ? &ZolmarDescription() : &NukaNukaDescription();
    request.settingsPath = dir.File("zebconv.ini");
    request.collectionPath = collection;
    request.directory = dir.File("images");
    request.extension = "svg";
    return request;
  }

  test::TestContext context;
  // Must stay above the two paths below: members are initialised in declaration order, and both
  // call dir.File.
  TempDir dir;
  std::string zolmar = dir.File("easy.zol");
  std::string nukanuka = dir.File("walls.nuk");
};

TEST_F(ImageExportTest, OneFilePerProblemNamedByItsSlot) {
  // The gaps are deliberate. Slot 2 here is empty, yet the problem after it must still become
  // easy-003, so names follow the slot and not a count of images made.
  test::WriteBytes(zolmar, test::ZolmarCollection({{true, 1}, {false, 0}, {true, 3}}));
  test::WriteBytes(nukanuka, test::NukaNukaCollection({{0, 4, 4, 1}, {1, 4, 4, 2}, {1, 0, 3, 3}, {1, 5, 5, 4}}));
  struct Case {
    std::string collection;
    // Counted from 1, so 3 selects easy-003; no value exports the whole collection.
    std::optional<int> slot;
    bool solutions;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {zolmar, {}, false, {"easy-001.svg", "easy-003.svg"}},
      {zolmar, 3, false, {"easy-003.svg"}},
      {zolmar, {}, true, {"easy-001-solution.svg", "easy-001.svg", "easy-003-solution.svg", "easy-003.svg"}},
      // A record marked empty, and one without cells, make no image.
      {nukanuka, {}, false, {"walls-002.svg", "walls-004.svg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    // Images from the case before would show up in the listing below: the second case expects
    // easy-003.svg alone, but the first also left easy-001.svg.
    std::filesystem::remove_all(dir.File("images"));
    ImageExport request = Request(c.collection);
    request.slot = c.slot;
    request.solutions = c.solutions;
    const ImageExportResult result = ExportImages(context, request, Svg);
    EXPECT_EQ(Words(result), "");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("images")))
      files.push_back(entry.path().filename().string());
    // Directory iteration has no set order. In the sorted list "-" comes before ".", which is why
    // easy-001-solution.svg stands ahead of easy-001.svg in the expected names.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, c.files) << "no temporary file left behind";
    EXPECT_EQ(result.written.size(), c.files.size());
    for (const std::string& path : result.written)
      EXPECT_EQ(test::ReadText(path).rfind("<?xml", 0), 0u) << path;
  }
}

TEST_F(ImageExportTest, ProblemsItCannotExportAreReportedAndLeaveNoFiles) {
  test::WriteBytes(zolmar, test::ZolmarCollection({{true, 1}, {false, 0}}));
  // An ordinary file at the path of the images folder makes creating that folder fail.
  test::WriteText(dir.File("plain-file"), "x");
  struct Case {
    const char* name;
    std::string collection;
    std::optional<int> slot;
    std::string directory;
    std::string error;
  };
  const Case cases[] = {
      {"MissingCollection", dir.File("missing.zol"), {}, dir.File("images"),
       "cannot open " + dir.File("missing.zol") + ": No such file or directory"},
      {"EmptySlot", zolmar, 2, dir.File("images"), "slot 2 of " + zolmar + " holds no problem"},
      {"DirectoryIsAFile", zolmar, {}, dir.File("plain-file"), "cannot create " + dir.File("plain-file")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageExport request = Request(c.collection);
    request.slot = c.slot;
    request.directory = c.directory;
    const ImageExportResult result = ExportImages(context, request, Svg);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // system error text may follow the expected words.
    EXPECT_EQ(Words(result).rfind(c.error, 0), 0u) << Words(result);
    EXPECT_TRUE(result.written.empty());
    EXPECT_FALSE(test::Exists(dir.File("missing.zol"))) << "reading makes no empty collection";
  }
}

TEST_F(ImageExportTest, AnImageThatCannotBeWrittenStopsTheExportAndKeepsTheOldFile) {
  test::WriteBytes(zolmar, test::ZolmarCollectionOf(3));
  const ImageExport request = Request(zolmar);
  ASSERT_TRUE(ExportImages(context, request, Svg).ok());
  const std::string before = test::ReadText(dir.File("images/easy-001.svg"));
  // The path stays the same while the contents change, so the second export aims at the
  // easy-001.svg that the first one left.
  test::WriteBytes(zolmar, test::ZolmarCollection({{true, 7}, {true, 8}}));
  // A write fault strikes while the temporary file is being filled, a rename fault once it is
  // complete but not yet under its final name. The old image has to survive both.
  for (const auto& [op, kind] : {std::pair{test::FileOp::kWrite, test::FaultKind::kDiskFull},
                                 std::pair{test::FileOp::kWrite, test::FaultKind::kError},
                                 std::pair{test::FileOp::kRename, test::FaultKind::kError}}) {
    SCOPED_TRACE(static_cast<int>(op));
    context.faults.Reset();
    context.faults.Arm(op, 1, kind);
    const ImageExportResult result = ExportImages(context, request, Svg);
    // Shows that the failure came from the armed fault and not from some other trouble in the
    // folder.
    EXPECT_TRUE(context.faults.FaultFired());
    EXPECT_EQ(Words(result).rfind("cannot write " + dir.File("images/easy-001.svg") + ": ", 0), 0u)
        << Words(result);
    EXPECT_TRUE(result.written.empty()) << "the export stops at the first failure";
    EXPECT_EQ(test::ReadText(dir.File("images/easy-001.svg")), before);
    EXPECT_FALSE(test::Exists(dir.File("images/easy-001.svg.part")));
  }
}

// In an images folder shared with others: a link planted under a temporary
// name is not followed, a link at an image's name is written through, and a
// FIFO there is refused.
TEST_F(ImageExportTest, LinksAndFifosInTheImagesFolder) {
  test::WriteBytes(zolmar, test::ZolmarCollection({{true, 1}, {false, 0}, {true, 3}}));
  std::filesystem::create_directory(dir.File("images"));
  test::WriteText(dir.File("victim"), "someone's file");
  test::WriteText(dir.File("mine.svg"), "an earlier image");
  // Opening this name for writing in the ordinary way would follow the link and overwrite the
  // victim file.
  std::filesystem::create_symlink(dir.File("victim"), dir.File("images/easy-001.svg.part"));
  std::filesystem::create_symlink(dir.File("mine.svg"), dir.File("images/easy-001.svg"));
  // Opening a FIFO for writing can block until a reader appears, so the export has to look at the
  // file type first.
  ASSERT_EQ(::mkfifo(dir.File("images/easy-003.svg").c_str(), 0644), 0);
  const ImageExportResult result = ExportImages(context, Request(zolmar), Svg);
  // The refusal comes at slot 3, after slot 1 has been exported, so the checks below can expect a
  // finished easy-001.svg beside the untouched FIFO.
  EXPECT_EQ(Words(result), dir.File("images/easy-003.svg") + " is not a regular file");
  EXPECT_EQ(test::ReadText(dir.File("victim")), "someone's file");
  // The image names are the export's own: a link under one is replaced, and
  // what it pointed to is left alone.
  EXPECT_FALSE(std::filesystem::is_symlink(dir.File("images/easy-001.svg")));
  EXPECT_EQ(test::ReadText(dir.File("images/easy-001.svg")).rfind("<?xml", 0), 0u);
  EXPECT_EQ(test::ReadText(dir.File("mine.svg")), "an earlier image");
  EXPECT_EQ(std::filesystem::status(dir.File("images/easy-003.svg")).type(), std::filesystem::file_type::fifo);
}

TEST_F(ImageExportTest, AnEncoderFailureIsReported) {
  test::WriteBytes(zolmar, test::ZolmarCollectionOf(2));
  const ImageExportResult result =
      ExportImages(context, Request(zolmar), [](const Picture&) { return std::optional<std::string>(); });
  // Both problems would fail to encode, but only the first is named, since the export ends there.
  EXPECT_EQ(Words(result), "cannot make the image " + dir.File("images/easy-001.svg"));
  EXPECT_TRUE(result.written.empty());
}

}  // namespace
}  // namespace zeb::draw
