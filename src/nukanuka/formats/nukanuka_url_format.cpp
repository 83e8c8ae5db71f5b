/*
 * Turns puzzle links into problems and problems into links, one to a line. On reading, a link is
 * split into type, size and body, and the size and the decoded clues are checked before a problem
 * is built; a link that carries a whole board goes through the pzprv3 reader instead. The helpers
 * return a cause as text, and an empty one means that the problem has been filled. Writing keeps
 * the clues alone, so a solution is not carried over.
 */
#include "nukanuka/formats/nukanuka_url_format.h"

#include <vector>

#include "format_kit/line_format_reader.h"
#include "nukanuka/formats/nukanuka_grid.h"
#include "nukanuka/formats/nukanuka_pzprv3_format.h"
#include "format_kit/puzzlink_body.h"
#include "format_kit/text_output.h"

namespace zeb {
namespace {

class UrlReader : public LineFormatReader<NukaNukaProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(NukaNukaProblem& problem) override {
    return NextProblemOfItsOwnLine(problem, LineBlanks::kTrimmed,
                                   [this](std::string_view line, NukaNukaProblem& p) { return Read(line, p); });
  }

 private:
  std::string Read(std::string_view line, NukaNukaProblem& problem) const {
    PuzzleLink link;
    if (!ParsePuzzleLink(line, link)) return "not a puzzle link";
    // Tested ahead of the nurikabe check, since a board link has a type of its own and uses
    // neither size nor body of the link.
    if (link.type == "pzprv3") return ReadBoard(link.board, problem);
    if (link.type != "nurikabe") return "a link to a " + std::string(link.type) + " puzzle, not nurikabe";
    // Checked before decoding, so that columns * rows is the cell count of a storable grid when
    // the decoder gets it.
    if (std::string cause = NukaNukaSizeProblem(link.columns, link.rows); !cause.empty()) return cause;
    std::vector<int> cells;
    if (std::string cause = DecodeLinkBody(link.body, link.columns * link.rows, cells); !cause.empty())
      return cause;
    std::vector<std::uint8_t> stored(cells.size(), NUK_CELL_EMPTY);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] == kLinkBlank) continue;
      if (cells[i] == kLinkUnknownClue) return "an unknown clue (\".\") cannot be stored";
      if (std::string cause = NukaNukaClueProblem(cells[i]); !cause.empty()) return cause;
      stored[i] = static_cast<std::uint8_t>(cells[i]);
    }
    problem = NukaNukaProblemOf(link.columns, link.rows, std::move(stored));
    return "";
  }

  // A board file carried in the link, read as the pzprv3 format reads it.
  std::string ReadBoard(const std::string& board, NukaNukaProblem& problem) const {
    std::string cause;
    ReadContext quiet = context_;
    // Keeps the first cause only, for the caller to return. The lambda refers to a local, so a
    // reader given this context must not outlive the function.
    quiet.report = [&cause](const Diagnostic& d) {
      if (cause.empty()) cause = d.cause;
    };
    quiet.stop = nullptr;
    auto reader = MakeNukaNukaPzprv3Reader(
        std::make_unique<MemoryFile>(std::vector<std::uint8_t>(board.begin(), board.end())), quiet);
    if (!reader->Next(problem)) return cause.empty() ? "the link holds no board" : cause;
    // Not simply empty: a cause reported before Next succeeded still goes back, although problem
    // is filled by then.
    return cause;
  }
};

class UrlWriter : public LineFormatWriter<NukaNukaProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

 protected:
  void PutProblem(const NukaNukaProblem& problem) override {
    std::vector<int> cells(problem.cells.size(), kLinkBlank);
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (IsNukaNukaClue(problem.cells[i])) cells[i] = problem.cells[i];
    out_.Line("https://puzz.link/p?nurikabe/" + std::to_string(problem.width) + "/" +
              std::to_string(problem.height) + "/" + EncodeLinkBody(cells));
  }
};

}  // namespace

std::unique_ptr<FormatReader<NukaNukaProblem>> MakeNukaNukaUrlReader(std::unique_ptr<File> text,
                                                                     const ReadContext& context) {
  return std::make_unique<UrlReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<NukaNukaProblem>> MakeNukaNukaUrlWriter(File& out, const WriteOptions& options) {
  return std::make_unique<UrlWriter>(out, options);
}

}  // namespace zeb
