#include "formats/format_registry.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "formats/collection_problems.h"
#include "kinds/kinds.h"
#include "platform/file_system.h"

namespace zeb {
namespace {

// What a format read, summed up so that two formats' readings can be compared
// in constant memory.
struct Reading {
  bool fits = false;     // read whole: problems, and no line refused
  bool mostly = false;   // read most of it: more problems than refused lines
  int problems = 0;
  long refused = 0;      // the diagnostics it gave
  std::uint64_t digest = 1469598103934665603ull;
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

// The grid's bytes mixed eight at a time (a multiply a byte was most of the
// reading of a text of many problems), the last few with their count, so
// that the problems stay apart.
template <class Problem>
void MixProblem(std::uint64_t& digest, const Problem& problem) {
  std::uint64_t word = 0;
  unsigned filled = 0;
  ProblemTraits<Problem>::ForEachGridByte(problem, [&](std::uint8_t byte) {
    word = word << 8 | byte;
    if (++filled == 8) {
      Mix(digest, word);
      word = 0;
      filled = 0;
    }
  });
  Mix(digest, word << 8 | filled);
}

template <class Problem>
Reading ReadWith(const Format<Problem>& format, const std::string& path, const ReadContext& context) {
  Reading reading;
  FileSystem& files = context.run->files;
  if (format.follows) {
    std::unique_ptr<File> text;
    if (!files.Open(path, OpenMode::kRead, &text).ok() || !format.follows(*text, context))
      return reading;
  }
  std::unique_ptr<File> text;
  if (!files.Open(path, OpenMode::kRead, &text).ok()) return reading;
  bool givenUp = false;
  ReadContext quiet = context;
  quiet.stop = &givenUp;
  quiet.report = [&](const Diagnostic& diagnostic) {
    if (reading.refused++ == 0) reading.firstDiagnostic = DescribeDiagnostic(diagnostic);
    givenUp = reading.refused >= kRefusalsBeforeGivingUp && reading.refused > reading.problems;
  };
  std::unique_ptr<FormatReader<Problem>> reader = format.makeReader(std::move(text), quiet);
  Problem problem;
  while (!givenUp && reader->Next(problem)) {
    ++reading.problems;
    MixProblem(reading.digest, problem);
  }
  const bool read = !givenUp && !reader->failed() && reading.problems > 0;
  reading.fits = read && reading.refused == 0;
  reading.mostly = read && reading.problems > reading.refused;
  return reading;
}

std::string Plural(int n) { return std::to_string(n) + (n == 1 ? " problem" : " problems"); }

}  // namespace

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
  std::atomic<std::size_t> next{0};
  const auto readInTurn = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < readings.size();)
      readings[i].second = ReadWith(*readings[i].first, path, context);
  };
  std::vector<std::thread> helpers;
  const std::size_t threads = std::min(readings.size(), static_cast<std::size_t>(std::max(1, jobs)));
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(readInTurn);
  readInTurn();
  for (std::thread& helper : helpers) helper.join();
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
