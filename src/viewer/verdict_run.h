#pragma once
// The verdicts on a collection's problems, found in worker threads so that
// the window is usable at once: each problem goes through the same checker as
// the check of a collection file. Results arrive in the thread of the
// VerdictRun, one signal per problem, in whatever order they are found.

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "collection/grid_description.h"
#include "solve/solve_check.h"

namespace zeb::viewer {

class VerdictRun : public QObject {
  Q_OBJECT

 public:
  explicit VerdictRun(QObject* parent = nullptr);
  // Stops the work and waits for the problems being checked.
  ~VerdictRun() override;

  // Checks `problems` (a run still going is cancelled first).
  void Start(const std::vector<GridProblem>& problems);
  // No further verdict is looked for; the problems being checked still end.
  void Cancel();
  bool running() const { return pending_ > 0; }
  int total() const { return total_; }
  int found() const { return total_ - pending_; }
  // Waits until every started check has ended (for the benchmarks and tests).
  void Wait() { pool_.waitForDone(); }

 signals:
  // `solved`: the solved cells when the verdict is unique, else empty.
  void VerdictFound(int slot, const zeb::CheckResult& verdict, const std::vector<std::uint8_t>& solved);
  void Progress(int found, int total);
  // Every verdict found, or the run cancelled.
  void Finished(bool cancelled);

 private:
  void Take(unsigned generation, int slot, const CheckResult& verdict,
            const std::vector<std::uint8_t>& solved);

  QThreadPool pool_;
  std::shared_ptr<std::atomic<bool>> cancelled_;
  unsigned generation_ = 0;
  int total_ = 0;
  int pending_ = 0;
};

}  // namespace zeb::viewer
