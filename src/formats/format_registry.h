#pragma once
// Finding a kind's format (FormatTable, format_kit/format.h) by its name, and
// how a text is matched to one of them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection/run_result.h"
#include "format_kit/format.h"
#include "kinds/formats/kinds_formats.h"

namespace zeb {

// nullptr when the kind has no format of that name.
template <class Problem>
const Format<Problem>* FindFormat(std::string_view name);

// "line, rows, ..." for messages.
template <class Problem>
std::string FormatNames();

template <class Problem>
struct Detection {
  const Format<Problem>* format = nullptr;  // the one format the whole text follows
  int problems = 0;                          // the problems it reads
  long refused = 0;                          // the lines or puzzles it refuses (each told as it reads)
  std::string message;                       // without a format: why, naming the candidates
  // Every format that reads the whole text, in the registry's order: without
  // a format, those the user may choose from.
  std::vector<const Format<Problem>*> fitting;
};

// Looks at the whole text at `path` with every format (without the own layout
// when `publicOnly`). A format fits when its reader reads at least one problem
// without a diagnostic (the own layout: when the text is as its writer makes
// it). Of several that fit and read the same problems the first is taken; of
// several that read differently, the own layout when it is one of them (its
// check asks for the writer's own headings, so such a text is the system's).
// When none fits, a format that reads more problems than it refuses is
// taken, if its reading is clearly better than any other such format's.
// With `jobs` above one, that many formats read the text at once (the
// context's file system must then take reads from several threads).
template <class Problem>
Detection<Problem> DetectFormat(const std::string& path, const ReadContext& context,
                                bool publicOnly = false, int jobs = 1);

template <class Problem>
struct OpenedText {
  std::unique_ptr<FormatReader<Problem>> reader;  // nullptr when the text cannot be read
  const Format<Problem>* format = nullptr;
  // Without a reader, why: the text could not be opened (kCannotOpenText, the
  // file named as the context names it), the format's name is unknown
  // (kUnknownFormat), or no format was detected (kFormatNotTold).
  RunResult failure;
  // kFormatNotTold: every format that reads the whole text (Detection::
  // fitting), those the user may choose from when there are several.
  std::vector<const Format<Problem>*> fitting = {};
};

// A reader of the text at `path` in the format named `formatName`, or in the
// detected one when the name is empty (without the own layout when
// `publicOnly`).
template <class Problem>
OpenedText<Problem> OpenText(const std::string& path, std::string_view formatName,
                             const ReadContext& context, int jobs = 1, bool publicOnly = false);

}  // namespace zeb
