#include "formats/format_registry.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "formats/collection_problems.h"
#include "formats/text_pieces.h"
#include "kinds/kinds.h"
#include "platform/file_system.h"
#include "platform/thread_start.h"
#include "text/line_scanner.h"

namespace zeb {
namespace {

// What a format read, summed up so that two formats' readings can be compared
// in constant memory.
struct Reading {
  bool fits = false;     // read whole: problems, and no line refused
  bool mostly = false;   // read most of it: more problems than refused lines
  int problems = 0;
  long refused = 0;      // the diagnostics it gave
  std::uint64_t digest = 0;
  std::string firstDiagnostic;

  bool SameAs(const Reading& other) const {
    return digest == other.digest && problems == other.problems && refused == other.refused;
  }
  // Reads more and refuses no more, or reads twice as much: no doubt which
  // of the two readings the author meant.
  bool ClearlyBetterThan(const Reading& other) const {
    return (problems > other.problems && refused <= other.refused) ||
           (problems >= 2 * other.problems && refused <= problems / 4);
  }
};

// A reading that refuses this many lines, and more than it reads, is given
// up: the text is not in its format.
constexpr long kRefusalsBeforeGivingUp = 64;

void Mix(std::uint64_t& digest, std::uint64_t word) {
  digest = (digest ^ word) * 0x9e3779b97f4a7c15ull;
  digest ^= digest >> 32;
}

// A reading's digest is a polynomial in its problems' hashes, D * kBase + h
// for each in turn, so that the digests of the pieces of a text read side by
// side add up to the digest of the whole.
constexpr std::uint64_t kBase = 1099511628211ull;

std::uint64_t Power(std::uint64_t base, long n) {
  std::uint64_t result = 1;
  for (; n > 0; n >>= 1, base *= base)
    if (n & 1) result *= base;
  return result;
}

// The grid's bytes mixed eight at a time (a multiply a byte was most of the
// reading of a text of many problems), the last few with their count, so
// that the problems stay apart.
template <class Problem>
void MixProblem(std::uint64_t& digest, const Problem& problem) {
  std::uint64_t hash = 0x243f6a8885a308d3ull, word = 0;
  unsigned filled = 0;
  ProblemTraits<Problem>::ForEachGridByte(problem, [&](std::uint8_t byte) {
    word = word << 8 | byte;
    if (++filled == 8) {
      Mix(hash, word);
      word = 0;
      filled = 0;
    }
  });
  Mix(hash, word << 8 | filled);
  digest = digest * kBase + hash;
}

// What one reader made of a text or a piece of it: every count of a Reading,
// and the first diagnostic as it was given.
struct PieceReading {
  int problems = 0;
  long refused = 0;
  std::uint64_t digest = 0;
  std::optional<Diagnostic> first;
  bool givenUp = false, failed = false;
};

// Reads `text` with `format` to its end, or until `giveUp` says so of the
// counts after a diagnostic.
template <class Problem, class GiveUp>
PieceReading ReadPiece(const Format<Problem>& format, std::unique_ptr<File> text, const ReadContext& context,
                       GiveUp giveUp) {
  PieceReading reading;
  ReadContext quiet = context;
  quiet.stop = &reading.givenUp;
  quiet.report = [&](const Diagnostic& diagnostic) {
    if (reading.refused++ == 0) reading.first = diagnostic;
    reading.givenUp = giveUp(reading);
  };
  std::unique_ptr<FormatReader<Problem>> reader = format.makeReader(std::move(text), quiet);
  Problem problem;
  while (!reading.givenUp && reader->Next(problem)) {
    ++reading.problems;
    MixProblem(reading.digest, problem);
  }
  reading.failed = reader->failed();
  return reading;
}

Reading Summed(const PieceReading& piece) {
  Reading reading;
  reading.problems = piece.problems;
  reading.refused = piece.refused;
  reading.digest = piece.digest;
  if (piece.first) reading.firstDiagnostic = DescribeDiagnostic(*piece.first);
  const bool read = !piece.givenUp && !piece.failed && reading.problems > 0;
  reading.fits = read && reading.refused == 0;
  reading.mostly = read && reading.problems > reading.refused;
  return reading;
}

// The whole text read with `format`, in one go.
template <class Problem>
Reading ReadWith(const Format<Problem>& format, const std::string& path, const ReadContext& context) {
  FileSystem& files = context.run->files;
  if (format.follows) {
    std::unique_ptr<File> text;
    if (!files.Open(path, OpenMode::kRead, &text).ok() || !format.follows(*text, context)) return {};
  }
  std::unique_ptr<File> text;
  if (!files.Open(path, OpenMode::kRead, &text).ok()) return {};
  return Summed(ReadPiece(format, std::move(text), context, [](const PieceReading& r) {
    return r.refused >= kRefusalsBeforeGivingUp && r.refused > r.problems;
  }));
}

// The lines from the start of the text up to `to`.
long LinesBefore(const std::string& path, const ReadContext& context, FileOffset to) {
  std::unique_ptr<File> text;
  if (!context.run->files.Open(path, OpenMode::kRead, &text).ok()) return 0;
  FilePiece piece(std::move(text), 0, to);
  LineScanner scanner(piece);
  for (std::string_view line; scanner.Next(line);) {
  }
  return scanner.lineNumber();
}

// A reading in pieces takes no more than this many, however many jobs: each
// piece's scanner holds a block of the text (half a megabyte) while it reads.
constexpr int kMostPieces = 16;

// The text read with a format of lineByLine in pieces (LineCuts), side by
// side, summed up as one reading of the whole. Where the whole reading would
// depend on the order of its diagnostics (so many that it might give up) or
// a piece could not be read, the text is read whole instead.
template <class Problem>
class PiecesOfOneReading {
 public:
  PiecesOfOneReading(const Format<Problem>& format, std::vector<FileOffset> cuts)
      : format_(format), cuts_(std::move(cuts)), pieces_(cuts_.size()) {}

  std::size_t size() const { return cuts_.size(); }

  void Read(std::size_t i, const std::string& path, const ReadContext& context) {
    std::unique_ptr<File> text;
    if (!context.run->files.Open(path, OpenMode::kRead, &text).ok()) {
      pieces_[i].failed = true;
      return;
    }
    const FileOffset to = i + 1 < cuts_.size() ? cuts_[i + 1] : -1;
    pieces_[i] = ReadPiece(format_, std::make_unique<FilePiece>(std::move(text), cuts_[i], to), context,
                           [](const PieceReading& r) { return r.refused >= kRefusalsBeforeGivingUp; });
  }

  Reading Whole(const std::string& path, const ReadContext& context) const {
    PieceReading whole;
    std::size_t firstRefusing = pieces_.size();
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const PieceReading& piece = pieces_[i];
      if (piece.failed) return ReadWith(format_, path, context);
      whole.problems += piece.problems;
      whole.refused += piece.refused;
      whole.digest = whole.digest * Power(kBase, piece.problems) + piece.digest;
      if (piece.first && firstRefusing == pieces_.size()) firstRefusing = i;
    }
    if (whole.refused >= kRefusalsBeforeGivingUp) return ReadWith(format_, path, context);
    if (firstRefusing < pieces_.size()) {
      whole.first = pieces_[firstRefusing].first;
      if (firstRefusing > 0) whole.first->line += LinesBefore(path, context, cuts_[firstRefusing]);
    }
    return Summed(whole);
  }

 private:
  const Format<Problem>& format_;
  std::vector<FileOffset> cuts_;
  std::vector<PieceReading> pieces_;
};

std::string Plural(int n) { return std::to_string(n) + (n == 1 ? " problem" : " problems"); }

}  // namespace

// The match is exact, including case.
template <class Problem>
const Format<Problem>* FindFormat(std::string_view name) {
  for (const Format<Problem>& format : Formats<Problem>())
    if (format.name == name) return &format;
  return nullptr;
}

template <class Problem>
std::string FormatNames() {
  std::string names;
  for (const Format<Problem>& format : Formats<Problem>()) {
    if (!names.empty()) names += ", ";
    names += format.name;
  }
  return names;
}

namespace {

// Of the formats that read most of the text, the one whose reading is the
// same as every other's or clearly better than it; nullptr when two read it
// differently and neither is clearly better.
template <class Problem>
const Format<Problem>* BestOfPartial(const std::vector<std::pair<const Format<Problem>*, Reading>>& partial,
                                     Reading& best) {
  const Format<Problem>* chosen = nullptr;
  for (const auto& [format, reading] : partial)
    if (!chosen || reading.problems > best.problems) {
      chosen = format;
      best = reading;
    }
  for (const auto& [format, reading] : partial)
    if (format != chosen && !reading.SameAs(best) && !best.ClearlyBetterThan(reading)) return nullptr;
  return chosen;
}

}  // namespace

namespace {

// Every format's reading of the text, in the registry's order (none for the
// own layout when `publicOnly`). The readings are independent, each through a
// file of its own, so with `jobs` above one they are made side by side: a
// format reads the whole text, and a run of several jobs would otherwise wait
// for all of them one after the other.
template <class Problem>
std::vector<std::pair<const Format<Problem>*, Reading>> ReadWithEach(const std::string& path,
                                                                     const ReadContext& context, bool publicOnly,
                                                                     int jobs) {
  std::vector<std::pair<const Format<Problem>*, Reading>> readings;
  for (const Format<Problem>& format : Formats<Problem>())
    if (!publicOnly || format.name != kOwnFormatName) readings.emplace_back(&format, Reading{});
  // The work in turns: a piece of a format read line by line, or a whole
  // reading of another format (the pieces first: they make the longest reading
  // several short ones).
  std::vector<std::unique_ptr<PiecesOfOneReading<Problem>>> inPieces(readings.size());
  std::vector<std::pair<std::size_t, std::size_t>> turns;  // (format, piece); a whole reading: piece npos
  constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
  for (std::size_t f = 0; f < readings.size(); ++f) {
    // A format that asks whether the whole text follows it is read whole.
    if (jobs <= 1 || !readings[f].first->lineByLine || readings[f].first->follows) continue;
    std::unique_ptr<File> text;
    if (!context.run->files.Open(path, OpenMode::kRead, &text).ok()) continue;
    std::vector<FileOffset> cuts = LineCuts(*text, std::min(jobs, kMostPieces));
    if (cuts.size() < 2) continue;
    inPieces[f] = std::make_unique<PiecesOfOneReading<Problem>>(*readings[f].first, std::move(cuts));
    for (std::size_t p = 0; p < inPieces[f]->size(); ++p) turns.emplace_back(f, p);
  }
  for (std::size_t f = 0; f < readings.size(); ++f)
    if (!inPieces[f]) turns.emplace_back(f, kWhole);
  std::atomic<std::size_t> next{0};
  const auto readInTurn = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < turns.size();) {
      const auto [f, piece] = turns[i];
      if (piece == kWhole) {
        readings[f].second = ReadWith(*readings[f].first, path, context);
      } else {
        inPieces[f]->Read(piece, path, context);
      }
    }
  };
  const std::size_t threads = std::clamp(turns.size(), std::size_t{1}, static_cast<std::size_t>(std::max(1, jobs)));
  // Fewer when the system allows no more: the turns are the same.
  std::vector<std::thread> helpers = StartThreads(threads - 1, readInTurn);
  readInTurn();
  for (std::thread& helper : helpers) helper.join();
  for (std::size_t f = 0; f < readings.size(); ++f)
    if (inPieces[f]) readings[f].second = inPieces[f]->Whole(path, context);
  return readings;
}

}  // namespace

template <class Problem>
Detection<Problem> DetectFormat(const std::string& path, const ReadContext& context, bool publicOnly, int jobs) {
  Detection<Problem> detection;
  std::string candidates;
  const Format<Problem>* chosen = nullptr;
  Reading chosenReading;
  bool differ = false;
  const Format<Problem>* own = nullptr;  // the own layout, when the text is as its writer makes it
  Reading ownReading;
  std::vector<std::pair<const Format<Problem>*, Reading>> partial;  // those that read most of it
  for (const auto& [formatRead, reading] : ReadWithEach<Problem>(path, context, publicOnly, jobs)) {
    const Format<Problem>& format = *formatRead;
    if (reading.problems > 0 || reading.fits) {
      if (!candidates.empty()) candidates += "; ";
      candidates += std::string(format.name) + " reads " + Plural(reading.problems);
      if (!reading.firstDiagnostic.empty()) {
        candidates += ", then " + reading.firstDiagnostic;
        if (reading.refused > 1) candidates += " and " + std::to_string(reading.refused - 1) + " more";
      }
    }
    if (reading.mostly && !reading.fits) partial.emplace_back(&format, reading);
    if (!reading.fits) continue;
    detection.fitting.push_back(&format);
    if (format.name == kOwnFormatName) {
      own = &format;
      ownReading = reading;
    }
    if (!chosen) {
      chosen = &format;
      chosenReading = reading;
    } else if (!reading.SameAs(chosenReading)) {
      differ = true;
    }
  }
  if (chosen && !differ) {
    detection.format = chosen;
    detection.problems = chosenReading.problems;
    return detection;
  }
  // Text with the writer's own headings and rows is the own layout, however
  // a public format would read its rows.
  if (own) {
    detection.format = own;
    detection.problems = ownReading.problems;
    return detection;
  }
  // No format reads it whole: one that reads most of it, its refusals told
  // line by line as it reads.
  Reading best;
  if (!chosen && !partial.empty()) {
    if (const Format<Problem>* format = BestOfPartial(partial, best)) {
      detection.format = format;
      detection.problems = best.problems;
      detection.refused = best.refused;
      return detection;
    }
  }
  if (chosen || partial.size() > 1) {
    detection.message = "cannot tell the format of " + context.fileName +
                        ": several formats read it differently (" + candidates + "); use --from FORMAT";
  } else if (!candidates.empty()) {
    detection.message = "cannot tell the format of " + context.fileName + ": no format reads it whole (" +
                        candidates + "); use --from FORMAT";
  } else {
    detection.message = "no format finds a problem in " + context.fileName + " (formats: " +
                        FormatNames<Problem>() + ")";
  }
  return detection;
}

template <class Problem>
OpenedText<Problem> OpenText(const std::string& path, std::string_view formatName, const ReadContext& context,
                             int jobs, bool publicOnly) {
  OpenedText<Problem> opened;
  if (!formatName.empty()) {
    opened.format = FindFormat<Problem>(formatName);
    if (!opened.format) {
      opened.failure = UnknownFormat(std::string(formatName), FormatNames<Problem>());
      return opened;
    }
  }
  std::unique_ptr<File> text;
  if (Status status = context.run->files.Open(path, OpenMode::kRead, &text); !status.ok()) {
    opened.failure = FileFailure(RunOutcome::kCannotOpenText, context.fileName, status);
    return opened;
  }
  if (!opened.format) {
    Detection<Problem> detection = DetectFormat<Problem>(path, context, publicOnly, jobs);
    if (!detection.format) {
      opened.failure = FileFailure(RunOutcome::kFormatNotTold, context.fileName, {});
      opened.failure.about = detection.message;
      opened.fitting = std::move(detection.fitting);
      return opened;
    }
    opened.format = detection.format;
  }
  opened.reader = opened.format->makeReader(std::move(text), context);
  return opened;
}

#define ZEB_FORMAT_REGISTRY(Problem)                                                                 \
  template const Format<Problem>* FindFormat<Problem>(std::string_view);                            \
  template std::string FormatNames<Problem>();                                                       \
  template Detection<Problem> DetectFormat<Problem>(const std::string&, const ReadContext&, bool, int);  \
  template OpenedText<Problem> OpenText<Problem>(const std::string&, std::string_view, const ReadContext&, int, bool);
ZEB_FOR_EACH_PROBLEM_TYPE(ZEB_FORMAT_REGISTRY)
#undef ZEB_FORMAT_REGISTRY

}  // namespace zeb
