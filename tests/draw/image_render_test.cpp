// The images that zebconv export writes, rendered by real renderers (Qt's SVG
// renderer, rsvg-convert, Qt's PNG reader) and looked at pixel by pixel.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "draw/problem_drawing.h"
#include "kinds/kinds.h"
#include "nukanuka/nukanuka_description.h"
#include "print_test_files.h"
#include "run_program.h"

namespace zeb::test {
namespace {

// Must match the border that the drawing leaves, since ImageGeometry adds it on the left and above
// the header; a different value would move every sampled point.
constexpr double kBorder = 3.0;  // mm around the header and the grid

// Where things are in an image, in millimetres from its top left.
struct ImageGeometry {
  // Taken from the same format's grid.imageCellSize that each test's images are drawn for.
  double cell;
  double gridLeft() const { return kBorder; }
  double gridTop() const { return kBorder + draw::kHeaderHeight; }
  // With cells of 10 mm, column 2 has its centre at 3 + 2.5 * 10 = 28 mm.
  double cellCentreX(int c) const { return gridLeft() + (c + 0.5) * cell; }
  double cellCentreY(int r) const { return gridTop() + (r + 0.5) * cell; }
};

// Lets the tests name points in millimetres. At 150 dpi k_ is 150 / 25.4, about 5.906 pixels per
// mm, so 28 mm falls on pixel 165. The points asked for must lie inside the image.
class Pixels {
 public:
  Pixels(QImage image, double dpi) : image_(std::move(image)), k_(dpi / 25.4) {}
  int GreyAt(double xMm, double yMm) const {
    return qGray(image_.pixel(static_cast<int>(xMm * k_), static_cast<int>(yMm * k_)));
  }
  // The darkest grey across a vertical line at x, at height y.
  int DarkestAcross(double xMm, double yMm) const {
    int darkest = 255;
    // Rounded to the nearest pixel, so that the window of nine pixels is centred on the line. Four
    // pixels to each side, about 0.7 mm at 150 dpi, find the line even where a renderer smooths it
    // or sets it a pixel off.
    const int x = static_cast<int>(std::lround(xMm * k_));
    for (int dx = -4; dx <= 4; ++dx)
      darkest = std::min(darkest, qGray(image_.pixel(x + dx, static_cast<int>(yMm * k_))));
    return darkest;
  }
  const QImage& image() const { return image_; }

 private:
  QImage image_;
  double k_;
};

// The resolution for all three ways of rendering: RenderWithRsvg passes the same 150 as text, and
// the exported PNG has it when no --dpi is given. Changing it here alone would sample the wrong
// places.
constexpr double kDpi = 150;

QImage RenderWithQt(const std::string& svgPath) {
  QSvgRenderer renderer(QString::fromStdString(svgPath));
  // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
  EXPECT_TRUE(renderer.isValid()) << svgPath;
  // The document's size is in millimetres; its view box says how many.
  const QRectF box = renderer.viewBoxF();
  // Rounded up, so that a partly covered last pixel is kept: 40.5 mm at 150 dpi is 239.2 pixels
  // and gives 240.
  QImage image(static_cast<int>(std::ceil(box.width() * kDpi / 25.4)),
               static_cast<int>(std::ceil(box.height() * kDpi / 25.4)), QImage::Format_RGB32);
  // A new QImage holds uninitialised memory, so whatever the SVG leaves unpainted would otherwise
  // have random colours.
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

QImage RenderWithRsvg(const std::string& svgPath, const std::string& pngPath) {
  const std::string rsvg = QStandardPaths::findExecutable("rsvg-convert").toStdString();
  EXPECT_FALSE(rsvg.empty()) << "rsvg-convert (librsvg2-bin) is not installed";
  // The white background matters because qGray ignores alpha: a transparent pixel with zero colour
  // would read as black.
  const ProgramResult result =
      RunProgram(rsvg, {"-d", "150", "-p", "150", "-b", "white", svgPath, "-o", pngPath});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // A file that cannot be loaded gives a null image, which the tests check for before they sample
  // pixels.
  return QImage(QString::fromStdString(pngPath));
}

class ImageRenderTest : public testing::Test {
 protected:
  // The settings file lies in the test's own directory. The display variables are emptied, and so
  // is QT_QPA_PLATFORM, which main sets to offscreen for this process: export has to draw without
  // help from either.
  ProgramResult Export(const std::vector<std::string>& words) {
    std::vector<std::string> arguments = {"export", "--settings", dir.File("zebconv.ini")};
    arguments.insert(arguments.end(), words.begin(), words.end());
    return RunProgram(ZEBCONV_BIN_DIR "/zebconv", arguments, "",
                      {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
  }

  // Every way of getting the pixels of one exported image.
  std::vector<std::pair<std::string, std::function<QImage(const std::string& stem)>>> Renderers(
      const std::string& collection, const std::vector<std::string>& extra) {
    // The lambdas copy collection and extra. Callers pass extra as a braced temporary that is gone
    // by the time a renderer is called, so capturing by reference would dangle.
    return {
        {"svg with Qt",
         [=, this](const std::string& stem) {
           // Each call exports the collection again into the same directory, so export must also
           // succeed over its own earlier files; stem only picks which image to look at.
           std::vector<std::string> words = {"--to", "svg", collection, dir.File("svg")};
           words.insert(words.end(), extra.begin(), extra.end());
           EXPECT_EQ(Export(words).exitCode, 0);
           return RenderWithQt(dir.File("svg/" + stem + ".svg"));
         }},
        {"svg with rsvg-convert",
         [=, this](const std::string& stem) {
           std::vector<std::string> words = {"--to", "svg", collection, dir.File("svg")};
           words.insert(words.end(), extra.begin(), extra.end());
           EXPECT_EQ(Export(words).exitCode, 0);
           return RenderWithRsvg(dir.File("svg/" + stem + ".svg"), dir.File(stem + "-rsvg.png"));
         }},
        {"png",
         [=, this](const std::string& stem) {
           std::vector<std::string> words = {"--to", "png", collection, dir.File("png")};
           words.insert(words.end(), extra.begin(), extra.end());
           const ProgramResult run = Export(words);
           EXPECT_EQ(run.exitCode, 0) << run.err;
           return QImage(QString::fromStdString(dir.File("png/" + stem + ".png")));
         }},
    };
  }

  TempDir dir;
};

TEST_F(ImageRenderTest, WallCellDarkEmptyCellLightAndIslandDotted) {
  // The first problem holds its solution: a number, an island mark, a wall, a
  // number, a wall of the second kind. The second holds only its number: its
  // solution is found for the image, its blanks islands.
  const std::string collection = dir.File("walls.nuk");
  Bytes bytes = NukaNukaCollection({{1, 5, 1, 0}, {1, 3, 1, 0}});
  const std::uint8_t first[] = {2, 100, 200, 1, 150};
  const std::uint8_t second[] = {0, 3, 0};
  std::copy(std::begin(first), std::end(first), bytes.begin() + 20);
  std::copy(std::begin(second), std::end(second), bytes.begin() + 20 + 5 + 4);
  WriteBytes(collection, bytes);
  const ImageGeometry at{NukaNukaDescription().grid.imageCellSize};
  const double row = at.cellCentreY(0);
  for (const auto& [name, render] : Renderers(collection, {"--solutions"})) {
    SCOPED_TRACE(name);
    const Pixels solution(render("walls-001-solution"), kDpi);
    ASSERT_FALSE(solution.image().isNull());
    EXPECT_LT(solution.GreyAt(at.cellCentreX(2), row), 100) << "wall";
    EXPECT_LT(solution.GreyAt(at.cellCentreX(4), row), 100) << "wall, second kind";
    EXPECT_LT(solution.GreyAt(at.cellCentreX(1), row), 128) << "island dot";
    // The dot is small: a quarter cell from the centre is white again.
    EXPECT_GT(solution.GreyAt(at.cellCentreX(1) + at.cell / 4, row), 200);
    // The problem itself shows no marks.
    const Pixels problem(render("walls-001"), kDpi);
    EXPECT_GT(problem.GreyAt(at.cellCentreX(2), row), 200) << "no wall on the problem";
    EXPECT_GT(problem.GreyAt(at.cellCentreX(1), row), 200) << "no dot on the problem";
    const Pixels empty(render("walls-002"), kDpi);
    EXPECT_GT(empty.GreyAt(at.cellCentreX(0), row), 200) << "empty cell";
    const Pixels solved(render("walls-002-solution"), kDpi);
    EXPECT_LT(solved.GreyAt(at.cellCentreX(0), row), 128) << "the found solution's island";
    EXPECT_GT(solved.GreyAt(at.cellCentreX(0) + at.cell / 4, row), 200);
  }
}

TEST_F(ImageRenderTest, ThickBoxLinesAreDarkerThanThinOnes) {
  const std::string collection = dir.File("easy.zol");
  WriteBytes(collection, ZolmarCollection({{false, 0}, {true, 1}}));
  const ImageGeometry at{ZolmarDescription().grid.imageCellSize};
  for (const auto& [name, render] : Renderers(collection, {"--slot", "2"})) {
    SCOPED_TRACE(name);
    const Pixels image(render("easy-002"), kDpi);
    ASSERT_FALSE(image.image().isNull());
    for (int row : {0, 4, 8}) {
      SCOPED_TRACE(row);
      const double y = at.cellCentreY(row);
      const int thin = image.DarkestAcross(at.gridLeft() + 1 * at.cell, y);
      const int thick = image.DarkestAcross(at.gridLeft() + 3 * at.cell, y);
      const int border = image.DarkestAcross(at.gridLeft(), y);
      EXPECT_LT(thin, 200) << "a thin line is there";
      EXPECT_LT(thick + 40, thin);
      EXPECT_LT(border + 40, thin);
    }
  }
}

TEST_F(ImageRenderTest, PngHasTheResolutionAsked) {
  const std::string collection = dir.File("easy.zol");
  WriteBytes(collection, ZolmarCollectionOf(1));
  // The first pair passes no --dpi and so fixes the default at 150.
  for (const auto& [dpi, words] : {std::pair{150, std::vector<std::string>{}},
                                   std::pair{300, std::vector<std::string>{"--dpi", "300"}}}) {
    SCOPED_TRACE(dpi);
    std::vector<std::string> all = {"--to", "png", collection, dir.File("png")};
    all.insert(all.end(), words.begin(), words.end());
    ASSERT_EQ(Export(all).exitCode, 0);
    const QImage image(QString::fromStdString(dir.File("png/easy-001.png")));
    // The expected size comes from the drawing code, with a blank grid in place of the exported
    // problem: the size must not depend on what the cells hold.
    const draw::Picture picture = draw::ProblemImage(
        draw::GridProblem{kKindZolmar, 0, 9, 9, std::vector<std::uint8_t>(81), {}}, "easy", false);
    EXPECT_EQ(image.width(), static_cast<int>(std::ceil(picture.width * dpi / 25.4)));
    EXPECT_EQ(image.height(), static_cast<int>(std::ceil(picture.height * dpi / 25.4)));
    // QImage keeps whole dots per metre, while 150 dpi is 5905.5, hence the tolerance of 1.
    EXPECT_NEAR(image.dotsPerMeterX(), dpi / 0.0254, 1);
  }
}

// An image too large to hold at the resolution asked is refused before
// anything is made, with its size and the resolution that would do; one that
// fits is made, however tall.
TEST_F(ImageRenderTest, APngTooLargeForMemoryIsRefusedWithTheDpiThatWouldDo) {
  const std::string collection = dir.File("wide.nuk");
  WriteBytes(collection, NukaNukaCollection({{1, 100, 100, 3}}));
  const ProgramResult refused = Export({"--to", "png", "--dpi", "1200", collection, dir.File("png")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("cannot make the image " + dir.File("png/wide-001.png") + ": it would be "),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("pixels, more than 400 million; at most "), std::string::npos) << refused.err;
  EXPECT_FALSE(Exists(dir.File("png")));

  WriteBytes(collection, NukaNukaCollection({{1, 2, 100, 3}}));
  const ProgramResult tall = Export({"--to", "png", "--dpi", "300", collection, dir.File("png")});
  ASSERT_EQ(tall.exitCode, 0) << tall.err;
  EXPECT_GT(QImage(QString::fromStdString(dir.File("png/wide-001.png"))).height(), 6000);
}

// The thumbnails that file managers show: the first problem's grid, the size
// asked on its longer side.
class ThumbnailTest : public testing::Test {
 protected:
  ProgramResult Thumbnail(const std::vector<std::string>& words) {
    std::vector<std::string> arguments = {"thumbnail"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    return RunProgram(ZEBCONV_BIN_DIR "/zebconv", arguments, dir.path(),
                      {"HOME=" + dir.path(), "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
  }
  TempDir dir;
};

// Millimetres of the grid picture to pixels of its thumbnail.
struct ThumbnailGeometry {
  draw::Picture picture;
  int size;
  double k() const { return size / std::max(picture.width, picture.height); }
  double cell() const { return picture.width / (widthInCells + 0.5); }  // borders of a quarter cell
  int widthInCells;
  double x(double cells) const { return cell() / 4 + cells * cell(); }
  // The darkest grey in the middle half of the cell at (row, column).
  int DarkestInCell(const QImage& image, int row, int column) const {
    int darkest = 255;
    const auto px = [&](double cells) { return static_cast<int>(x(cells) * k()); };
    for (int y = px(row + 0.25); y <= px(row + 0.75); ++y)
      for (int x = px(column + 0.25); x <= px(column + 0.75); ++x)
        darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
  }
};

TEST_F(ThumbnailTest, ShowsTheFirstProblemsGridAtTheSizeAsked) {
  // The first slot is empty: the thumbnail is slot 2's problem, whose first
  // cell holds a 5 and whose second is blank.
  std::string grid(81, '0');
  grid[0] = '5';
  grid[40] = '7';
  Bytes zolmar = ZolmarCollectionOf({ZolmarCells(grid)});
  WriteBytes(dir.File("easy.zol"), ZolmarCollection({{false, 0}, {true, 1}}));
  WriteBytes(dir.File("one.zol"), zolmar);
  // No extension: the header tells the kind, as it tells the file manager.
  WriteBytes(dir.File("puzzles"), zolmar);
  struct Case {
    std::string file;
    int size;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"one.zol", 128, {}},
      {"one.zol", 256, {"-s", "256"}},
      {"one.zol", 512, {"--size", "512"}},
      {"puzzles", 128, {"-s", "128"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " " + std::to_string(c.size));
    std::vector<std::string> words = c.words;
    words.insert(words.end(), {c.file, "out.png"});
    const ProgramResult run = Thumbnail(words);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage image(QString::fromStdString(dir.File("out.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), c.size);
    EXPECT_EQ(image.height(), c.size);
    const ThumbnailGeometry at{
        draw::GridPicture(draw::GridProblem{kKindZolmar, 0, 9, 9, std::vector<std::uint8_t>(81), {}}),
        c.size, 9};
    const Pixels pixels(image, at.k() * 25.4);
    const double row = at.x(4.5);
    EXPECT_LT(pixels.DarkestAcross(at.x(0), row), 100) << "left border";
    EXPECT_LT(pixels.DarkestAcross(at.x(9), row), 100) << "right border";
    EXPECT_LT(pixels.DarkestAcross(at.x(3), row) + 40, pixels.DarkestAcross(at.x(1), row))
        << "box lines thicker than cell lines";
    EXPECT_LT(at.DarkestInCell(image, 0, 0), 100) << "the 5";
    EXPECT_LT(at.DarkestInCell(image, 4, 4), 100) << "the 7";
    EXPECT_GT(at.DarkestInCell(image, 0, 1), 200) << "a blank cell";
    EXPECT_GT(pixels.GreyAt(1, 1), 200) << "a white border";
  }

  ASSERT_EQ(Thumbnail({"easy.zol", "easy.png"}).exitCode, 0);
  EXPECT_FALSE(QImage(QString::fromStdString(dir.File("easy.png"))).isNull());
}

TEST_F(ThumbnailTest, AWideNukaNukaProblemKeepsItsShape) {
  WriteBytes(dir.File("walls.nuk"), NukaNukaCollection({{1, 10, 4, 3}}));
  ASSERT_EQ(Thumbnail({"-s", "256", "walls.nuk", "walls.png"}).exitCode, 0);
  const QImage image(QString::fromStdString(dir.File("walls.png")));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 256);
  const draw::Picture picture = draw::GridPicture(
      draw::GridProblem{kKindNukaNuka, 0, 10, 4, std::vector<std::uint8_t>(40), {}});
  EXPECT_NEAR(image.height(), 256 * picture.height / picture.width, 1);
  const ThumbnailGeometry at{picture, 256, 10};
  const Pixels pixels(image, at.k() * 25.4);
  EXPECT_LT(pixels.DarkestAcross(at.x(0), at.x(2)), 100) << "left border";
  EXPECT_LT(pixels.DarkestAcross(at.x(10), at.x(2)), 100) << "right border";
}

// A thumbnailer runs on whatever file the file manager shows: it writes no
// picture where there is nothing to draw and changes no collection, not even
// an old one that every other command would upgrade.
TEST_F(ThumbnailTest, NothingToDrawIsAFailureAndNoFileChanges) {
  WriteBytes(dir.File("old.zol"), Bytes(4700, 0));
  WriteBytes(dir.File("empty.zol"), ZolmarCollection({}));
  WriteText(dir.File("notes"), "my puzzles\n");
  struct Case {
    const char* file;
    const char* says;
  };
  const Case cases[] = {
      {"old.zol", "old.zol"},
      {"empty.zol", "empty.zol holds no problem"},
      {"notes", "notes is not a collection"},
      {"absent.zol", "cannot open absent.zol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Bytes before = ReadBytes(dir.File(c.file));
    const ProgramResult run = Thumbnail({c.file, "out.png"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(dir.File(c.file)), before);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.png")));
  }
  // A picture written over its own collection would destroy it.
  WriteBytes(dir.File("one.zol"), ZolmarCollectionOf(1));
  const Bytes collection = ReadBytes(dir.File("one.zol"));
  const ProgramResult itself = Thumbnail({"one.zol", "./one.zol"});
  EXPECT_EQ(itself.exitCode, 1);
  EXPECT_NE(itself.err.find("will not write"), std::string::npos) << itself.err;
  EXPECT_EQ(ReadBytes(dir.File("one.zol")), collection);
}

}  // namespace
}  // namespace zeb::test

int main(int argc, char** argv) {
  // Has to come before QGuiApplication, whose constructor chooses the platform; offscreen lets the
  // tests draw text without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
