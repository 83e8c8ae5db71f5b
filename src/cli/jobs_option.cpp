/*
 * Reads the job count as a plain decimal number, or takes DefaultJobs() without the option; the
 * whole text must be consumed, so "8x", "+8" and an empty value are refused.
 */
#include "cli/jobs_option.h"

#include <charconv>

#include "solve_runs/work_crew.h"

namespace zeb {

std::optional<int> JobsOf(const CommandOptions& options, std::string& error) {
  const std::optional<std::string> given = options.Value("jobs");
  if (!given) return DefaultJobs();
  int jobs = 0;
  const char* end = given->data() + given->size();
  const auto [at, fault] = std::from_chars(given->data(), end, jobs);
  if (fault != std::errc() || at != end || jobs < 1 || jobs > 1024) {
    error = "--jobs takes a number from 1 to 1024, not '" + *given + "'";
    return std::nullopt;
  }
  return jobs;
}

}  // namespace zeb
