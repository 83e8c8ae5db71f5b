#include "options/print_request.h"

namespace zeb {

std::vector<std::string> PrintValuedOptions() { return {"pdf", "printer"}; }

std::variant<PrintRequest, UsageError> ParsePrintRequest(const CommandOptions& options) {
  if (options.positional.size() != 1) return UsageError{"needs one collection file"};
  PrintRequest request;
  request.collectionPath = options.positional[0];
  for (const auto& [option, value] : options.valued) {
    if (request.pdf || request.printer) return UsageError{"give at most one of --pdf and --printer"};
    (option == "pdf" ? request.pdf : request.printer) = value;
  }
  const std::optional<PuzzleKind> kind = ResolveKind(options, request.collectionPath);
  if (!kind) return CannotTellKind(request.collectionPath);
  request.kind = *kind;
  return request;
}

}  // namespace zeb
