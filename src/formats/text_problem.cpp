/*
 * Reads pasted text through the same path as a file, by building a small file system in memory.
 * The text goes in under a fixed path and the settings under their own, and a RunContext over that
 * memory is given to OpenText. The first problem is kept; the others are read for the count and
 * their diagnostics.
 */
#include "formats/text_problem.h"

#include "formats/format_registry.h"
#include "platform/memory_file_system.h"
#include "platform/paths.h"

namespace zeb {
namespace {

constexpr const char* kTextPath = "/text";

// The settings file as the run sees it, copied beside the text, so that the
// own layout reads the same input option as from a file.
void CopySettings(const RunContext& run, const std::string& settingsPath, MemoryFileSystem& memory) {
  // The copy is optional: with no path, or a file that does not open, the memory simply holds no
  // settings file.
  if (settingsPath.empty()) return;
  std::unique_ptr<File> settings;
  if (!run.files.Open(settingsPath, OpenMode::kRead, &settings).ok()) return;
  MemoryFileSystem::Bytes bytes;
  char buffer[4096];
  for (long n; (n = settings->Read(buffer, sizeof buffer)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  // The memory holds a file only in a folder it has.
  (void)memory.CreateDirectories(DirectoryOf(settingsPath));
  // Stored under the unchanged path, because the ReadContext names the settings by it.
  memory.SetContents(settingsPath, std::move(bytes));
}

}  // namespace

template <class Problem>
TextProblem<Problem> ReadProblemFromText(const RunContext& run, std::string_view text,
                                         const std::string& settingsPath, const std::string& name) {
  // Declared before `opened`, so that it is destroyed after the reader that uses its files.
  MemoryFileSystem memory;
  memory.SetContents(kTextPath, MemoryFileSystem::Bytes(text.begin(), text.end()));
  CopySettings(run, settingsPath, memory);
  // Only the files are replaced; services and overrides stay those of the run.
  const RunContext inMemory{memory, run.services, run.overrides, {}};
  TextProblem<Problem> result;
  const ReadContext context{name, settingsPath,
                            [&result](const Diagnostic& d) { result.diagnostics.push_back(DescribeDiagnostic(d)); },
                            nullptr, &inMemory};
  OpenedText<Problem> opened = OpenText<Problem>(kTextPath, "", context);
  if (!opened.reader) {
    result.error = DescribeRunResult(opened.failure);
    return result;
  }
  result.format = std::string(opened.format->name);
  Problem problem;
  while (opened.reader->Next(problem)) {
    // True for the first problem only; later ones just raise the count.
    if (result.problems++ == 0) result.problem = problem;
  }
  // A failure part way leaves the first problem and the count in place beside the error.
  if (opened.reader->failed()) result.error = opened.reader->failure();
  // A read failure keeps its own message; this one is for a text read to its end without a
  // problem.
  if (!result.problem && result.error.empty()) result.error = "no problem in " + name;
  return result;
}

#define ZEB_TEXT_PROBLEM(Problem)                                                                      \
  template TextProblem<Problem> ReadProblemFromText<Problem>(const RunContext&, std::string_view,           \
                                                             const std::string&, const std::string&);
ZEB_FOR_EACH_PROBLEM_TYPE(ZEB_TEXT_PROBLEM)
#undef ZEB_TEXT_PROBLEM

}  // namespace zeb
