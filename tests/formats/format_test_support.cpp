/*
 * Runs texts through a named format's reader or writer, so that tests can compare problems,
 * diagnostics and bytes. Both reading functions wrap their input as a File and hand it to one
 * shared loop, which collects what the reader yields until it stops. Writing goes the other way,
 * into a memory file whose bytes become the returned string. The remaining functions build
 * problems from short literals.
 */
#include "format_test_support.h"

#include "nukanuka/formats/nukanuka_grid.h"
#include "platform/file_system.h"
#include "test_context.h"

namespace zeb::test {

template <class Problem>
static TextReading<Problem> ReadThrough(const std::string& name, std::unique_ptr<File> file) {
  TextReading<Problem> reading;
  const Format<Problem>* format = FindFormat<Problem>(name);
  // An unknown name gives an empty reading with failed still false, just as a text without
  // problems might.
  if (!format) return reading;
  // Declared before the reader, and so destroyed after it, since the context handed to the reader
  // points into it.
  TestContext run;
  ReadContext context{"t.txt", "",
                      [&](const Diagnostic& d) { reading.diagnostics.push_back(DescribeDiagnostic(d)); },
                      nullptr, &run.context};
  auto reader = format->makeReader(std::move(file), context);
  Problem problem;
  while (reader->Next(problem)) reading.problems.push_back(problem);
  reading.failed = reader->failed();
  return reading;
}

template <class Problem>
TextReading<Problem> ReadText(const std::string& name, const std::string& text) {
  return ReadThrough<Problem>(name, std::make_unique<MemoryFile>(std::vector<std::uint8_t>(text.begin(), text.end())));
}

template <class Problem>
TextReading<Problem> ReadFile(const std::string& name, const std::string& path) {
  std::unique_ptr<File> file;
  PosixFileSystem().Open(path, OpenMode::kRead, &file);
  return ReadThrough<Problem>(name, std::move(file));
}

template <class Problem>
std::string WriteText(const std::string& name, const std::vector<Problem>& problems, const WriteOptions& options) {
  MemoryFile out;
  TestContext run;
  WriteOptions withRun = options;
  // A run that the caller set is kept; the options are copied because they arrive const.
  if (!withRun.run) withRun.run = &run.context;
  auto writer = FindFormat<Problem>(name)->makeWriter(out, withRun);
  for (const Problem& problem : problems) writer->Write(problem);
  writer->Finish();
  return std::string(out.bytes().begin(), out.bytes().end());
}

// The template bodies are visible only here, so each problem type that tests use needs its
// instantiation, or linking fails.
template TextReading<ZolmarProblem> ReadText<ZolmarProblem>(const std::string&, const std::string&);
template TextReading<NukaNukaProblem> ReadText<NukaNukaProblem>(const std::string&, const std::string&);
template TextReading<ZolmarProblem> ReadFile<ZolmarProblem>(const std::string&, const std::string&);
template TextReading<NukaNukaProblem> ReadFile<NukaNukaProblem>(const std::string&, const std::string&);
template std::string WriteText<ZolmarProblem>(const std::string&, const std::vector<ZolmarProblem>&, const WriteOptions&);
template std::string WriteText<NukaNukaProblem>(const std::string&, const std::vector<NukaNukaProblem>&,
                                                const WriteOptions&);

NukaNukaProblem NukaNuka(int width, int height, std::vector<std::uint8_t> cells) {
  return NukaNukaProblemOf(width, height, std::move(cells));
}

NukaNukaProblem FiveByFive() {
  std::vector<std::uint8_t> cells(25, 0);
  // Cells run row by row from 0: index 17 is 3 * 5 + 2, row 4, column 3.
  cells[1] = 5;
  cells[7] = 2;
  cells[17] = 1;
  cells[23] = 3;
  return NukaNuka(5, 5, cells);
}

ZolmarProblem Zolmar(const std::string& cells) {
  ZolmarProblem problem;
  problem.status = ZOL_STATUS_FROM_TEXT;
  for (std::size_t i = 0; i < cells.size() && i < 81; ++i) {
    const char c = cells[i];
    // Solution digits are stored as 10 plus the digit: "A" gives 11, "I" gives 19, while "5" stays
    // 5. Any other character, "0" included, is blank.
    problem.cells[i] = c >= '1' && c <= '9' ? static_cast<std::uint8_t>(c - '0')
                       : c >= 'A' && c <= 'I' ? static_cast<std::uint8_t>(c - 'A' + 11)
                                              : 0;
  }
  return problem;
}

}  // namespace zeb::test
