/*
 * Checks problems on a thread pool and hands each verdict back to the object's own thread as a
 * queued call to Take. The counters are touched in that thread alone; workers share only the
 * cancel flag, of which each run has its own. A generation number tells late results of an earlier
 * run from current ones.
 */
#include "viewer/verdict_run.h"

#include <QMetaObject>

#include "draw/solutions.h"

namespace zeb::viewer {

VerdictRun::VerdictRun(QObject* parent) : QObject(parent) {
  // One thread is left to the window and the rest of the desktop.
  pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

VerdictRun::~VerdictRun() {
  // Whoever listens may be going too: an ending run tells nobody.
  blockSignals(true);
  // Queued checks are dropped before the wait, which then lasts only for those running; their
  // tasks hold this pointer and must end before the object does.
  Cancel();
  pool_.waitForDone();
}

void VerdictRun::Start(const std::vector<GridProblem>& problems) {
  Cancel();
  cancelled_ = std::make_shared<std::atomic<bool>>(false);
  const unsigned generation = ++generation_;
  total_ = pending_ = static_cast<int>(problems.size());
  emit Progress(0, total_);
  if (total_ == 0) {
    emit Finished(false);
    return;
  }
  for (const GridProblem& problem : problems) {
    // The task copies the problem and shares the flag, so it depends neither on the caller's
    // vector nor on cancelled_ being replaced by a later Start.
    pool_.start([this, problem, generation, cancelled = cancelled_] {
      if (*cancelled) return;
      std::vector<std::uint8_t> solved;
      const CheckResult verdict = draw::CheckProblem(problem, solved);
      if (*cancelled) return;
      QMetaObject::invokeMethod(
          this, [=, this] { Take(generation, problem.slot, verdict, solved); }, Qt::QueuedConnection);
    });
  }
}

void VerdictRun::Cancel() {
  if (!cancelled_ || *cancelled_) return;
  *cancelled_ = true;
  pool_.clear();
  if (pending_ > 0) {
    pending_ = 0;
    emit Finished(true);
  }
}

void VerdictRun::Take(unsigned generation, int slot, const CheckResult& verdict,
                      const std::vector<std::uint8_t>& solved) {
  // A result may already be queued when its run is cancelled or replaced; counting it would bring
  // pending_ down for a problem of another run.
  if (generation != generation_ || *cancelled_) return;
  --pending_;
  emit VerdictFound(slot, verdict, solved);
  emit Progress(total_ - pending_, total_);
  if (pending_ == 0) emit Finished(false);
}

}  // namespace zeb::viewer
