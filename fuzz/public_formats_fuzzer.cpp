// Every format's reader, and detection, on arbitrary text. Whatever a reader
// yields is a problem the collection can store: 9x9 cells that are blanks,
// given digits or digits of either non-given kind (the own layout tells them
// apart); wall grids of 1-100 x 1-255 cells holding clues 1-99, blanks, walls
// of either kind and dots. Detection names a format only
// when that format reads a problem, and a paste reads as the file would.

#include <memory>
#include <string>
#include <vector>

#include "formats/format_registry.h"
#include "formats/text_problem.h"
#include "fuzz_target.h"
#include "input_reader.h"
#include "platform/memory_file_system.h"
#include "recording_services.h"
#include "seed_inputs.h"
#include "settings/run_context.h"

namespace zeb::fuzz {
namespace {

// Enough problems to pass every reader's state; the rest is read for crashes only.
constexpr int kProblemsChecked = 2000;

void CheckStorable(const ZolmarProblem& problem) {
  for (std::uint8_t cell : problem.cells)
    ZEB_FUZZ_CHECK(cell <= 9 || (cell >= 11 && cell <= 19) || (cell >= 21 && cell <= 29), std::to_string(cell));
}

void CheckStorable(const NukaNukaProblem& problem) {
  ZEB_FUZZ_CHECK(problem.width >= 1 && problem.width <= kNukaNukaMaxWidth, std::to_string(problem.width));
  ZEB_FUZZ_CHECK(problem.height >= 1, std::to_string(problem.height));
  ZEB_FUZZ_CHECK(problem.cells.size() == std::size_t{problem.width} * problem.height,
                 std::to_string(problem.cells.size()));
  for (std::uint8_t cell : problem.cells)
    ZEB_FUZZ_CHECK(cell <= 99 || cell == NUK_CELL_DOT || cell == NUK_CELL_WALL2 || cell == NUK_CELL_WALL,
                   std::to_string(cell));
}

template <class Problem>
void ReadEveryWay(const Bytes& text, unsigned which) {
  MemoryFileSystem files;
  RecordingServices services;
  const RunContext run{files, services, {}, {}};
  const std::vector<Format<Problem>>& formats = Formats<Problem>();
  const Format<Problem>& format = formats[which % formats.size()];
  const ReadContext context{"t.txt", "", {}, nullptr, &run};
  auto reader = format.makeReader(std::make_unique<MemoryFile>(text), context);
  Problem problem;
  for (int n = 0; reader->Next(problem); ++n)
    if (n < kProblemsChecked) CheckStorable(problem);
  ZEB_FUZZ_CHECK(!reader->failed(), reader->failure());

  const TextProblem<Problem> paste =
      ReadProblemFromText<Problem>(run, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), "");
  ZEB_FUZZ_CHECK(paste.problem.has_value() == (paste.problems > 0), paste.error);
  if (paste.problem) {
    CheckStorable(*paste.problem);
    ZEB_FUZZ_CHECK(!paste.format.empty(), "a problem read in no format");
  }
}

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  const std::vector<std::string> texts = {
      "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n",
      "0f3a 4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4...... 2.5\n",
      "quizzes,solutions\n4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......,"
      "417369825632158947958724316825437169791586432346912758289643571573291684164875293\n",
      "406  205  000\n000  000  000\n000  000  000\n\n000  000  000\n000  000  000\n000  000  000\n\n"
      "000  000  000\n000  000  000\n000  000  001\n",
      "[begin]\n[problem]\n- 2\n- -\n[solution]\nx 2\n- x\n[end]\n",
      "A.b\n...\n\nxAx\nxxx\n",
      " 3  \n    \n2  1\n",
      "2 3\n...\n.5.\n",
      "https://puzz.link/p?p=nurikabe/v:/5/5/g5k2o1k3g/&state=1\n",
      "https://puzz.link/p?pzprv3/nurikabe/1/2/1%20.%20/\n",
      "- - - | - - - | - - -\n------+-------+------\n",
  };
  for (const std::string& text : texts)
    for (std::uint8_t choice = 0; choice < 16; ++choice) seeds.push_back(Joined({choice}, Bytes(text.begin(), text.end())));
  for (const Bytes& text : RealTexts()) seeds.push_back(Joined({1}, text));
  return seeds;
}

}  // namespace

ZEB_FUZZ_TARGET(public_formats_fuzzer, Seeds) {
  InputReader in(data, size);
  const std::uint8_t choice = in.Byte();
  const Bytes text = in.Rest();
  if (choice & 1) {
    ReadEveryWay<NukaNukaProblem>(text, choice >> 1);
  } else {
    ReadEveryWay<ZolmarProblem>(text, choice >> 1);
  }
}

}  // namespace zeb::fuzz
