#include "zolmar/formats/zolmar_line_format.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "format_kit/line_format_reader.h"
#include "format_kit/text_output.h"
#include "zolmar/formats/zolmar_grid.h"

namespace zeb {
namespace {

// The bytes that can begin a puzzle line, as a table, so that the many other
// lines of a large text are passed over at the cost of one look-up.
constexpr std::array<bool, 256> kCellBytes = [] {
  std::array<bool, 256> table{};
  for (char c : std::string_view("123456789.0-*_x")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool IsCellByte(char c) { return kCellBytes[static_cast<unsigned char>(c)]; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsFieldEnd(char c) { return c == ' ' || c == '\t' || c == ','; }

#if defined(__SSE2__)
// Which of the 16 bytes at `p` are cell bytes, a bit each. A text of many
// puzzles is mostly cells, and a byte at a time they were most of its reading.
// SSE2 is part of every x86-64, so no check of the CPU is needed.
unsigned CellBits(const char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto is = [&v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
  const __m128i other = _mm_or_si128(_mm_or_si128(is('.'), is('-')), _mm_or_si128(_mm_or_si128(is('*'), is('_')), is('x')));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(digit, other)));
}
#endif

// The number of cell bytes at the start of `text`, counted up to 82.
std::size_t CellRun(std::string_view text) {
  std::size_t n = 0;
#if defined(__SSE2__)
  for (; n + 16 <= text.size() && n <= kZolmarCells; n += 16) {
    const unsigned cells = CellBits(text.data() + n);
    if (cells != 0xFFFF) return std::min<std::size_t>(n + static_cast<std::size_t>(std::countr_one(cells)), kZolmarCells + 1);
  }
  if (n > kZolmarCells) return kZolmarCells + 1;
#endif
  while (n < text.size() && n <= kZolmarCells && IsCellByte(text[n])) ++n;
  return n;
}

// A field of exactly 81 cells, ended by the line's end or a blank or comma.
bool IsCellField(std::string_view text) {
  return CellRun(text) == kZolmarCells && (text.size() == kZolmarCells || IsFieldEnd(text[kZolmarCells]));
}

// What ZolmarCellOf says of each byte, looked up once: a text of many
// puzzles asks it for every cell.
const std::array<std::uint8_t, 256>& CellDigits() {
  static const std::array<std::uint8_t, 256> table = [] {
    std::array<std::uint8_t, 256> digits{};
    for (int c = 0; c < 256; ++c) digits[c] = static_cast<std::uint8_t>(ZolmarCellOf(static_cast<char>(c)));
    return digits;
  }();
  return table;
}

// The 81 cells at the start of `text`, every one a cell byte.
void ReadCells(std::string_view text, ZolmarDigits& digits) {
  int i = 0;
#if defined(__SSE2__)
  // '1' to '9' are their digits, every other cell byte a blank.
  for (; i + 16 <= kZolmarCells; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0')), _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(digits.data() + i), _mm_and_si128(_mm_sub_epi8(v, _mm_set1_epi8('0')), digit));
  }
#endif
  const std::array<std::uint8_t, 256>& cells = CellDigits();
  for (; i < kZolmarCells; ++i) digits[i] = cells[static_cast<unsigned char>(text[i])];
}

class LineReader : public LineFormatReader<ZolmarProblem> {
 public:
  using LineFormatReader::LineFormatReader;

  bool Next(ZolmarProblem& problem) override {
    std::string_view line;
    while (NextLine(line)) {
      std::string cause;
      const std::size_t at = PuzzleField(line, cause);
      if (at == std::string_view::npos) {
        if (!cause.empty()) Report(lineNumber(), cause);
        continue;
      }
      ZolmarDigits digits;
      ReadCells(line.substr(at), digits);
      const std::string_view rest = line.substr(at + kZolmarCells);
      if (rest.size() > kZolmarCells && rest[0] == ',' && IsCellField(rest.substr(1))) {
        // "<puzzle>,<solution>": a problem complete on its own line.
        ZolmarProblem own = ZolmarProblemOf(digits);
        ZolmarDigits solution;
        ReadCells(rest.substr(1), solution);
        if (!AddZolmarSolution(own, solution)) {
          Report(lineNumber(), "the solution is no complete grid that agrees with the puzzle");
          continue;
        }
        problem = own;
        return true;
      }
      problem = ZolmarProblemOf(digits);
      return true;
    }
    return false;
  }

 private:
  // Where the 81 cells of the puzzle begin: at the start of the line, or, in
  // "<hash> <81 cells> <rating>", as the second field. npos for a line
  // without a puzzle, with `cause` when the line looked like one.
  static std::size_t PuzzleField(std::string_view line, std::string& cause) {
    if (line.empty()) return std::string_view::npos;
    const std::size_t n = CellRun(line);
    if (n == kZolmarCells) return 0;
    // A second field of 81 cells needs at least a byte and a blank before it:
    // the many shorter lines of a text are not searched for one at all.
    if (line.size() > kZolmarCells + 1) {
      // A plain loop, not find_first_of, which looks for each byte's blank
      // with a call of its own.
      std::size_t blank = 0;
      while (blank < line.size() && !IsBlank(line[blank])) ++blank;
      if (blank > 0) {
        std::size_t second = blank;
        while (second < line.size() && IsBlank(line[second])) ++second;
        if (second < line.size() && IsCellField(line.substr(second))) return second;
      }
    }
    // Lines that begin with no cell are headings or comments.
    if (n == 0) return std::string_view::npos;
    cause = n > kZolmarCells ? "a line of more than 81 cells" : "a line of " + std::to_string(n) + " cells, 81 wanted";
    return std::string_view::npos;
  }
};

class LineWriter : public LineFormatWriter<ZolmarProblem> {
 public:
  using LineFormatWriter::LineFormatWriter;

 protected:
  void PutProblem(const ZolmarProblem& problem) override { out_.Line(ZolmarGivens(problem, '.')); }
};

}  // namespace

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarLineReader(std::unique_ptr<File> text,
                                                                  const ReadContext& context) {
  return std::make_unique<LineReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarLineWriter(File& out, const WriteOptions& options) {
  return std::make_unique<LineWriter>(out, options);
}

}  // namespace zeb
