// The crew that solves the problems of a run on several threads: every item
// is worked on once, and handed on in the order it was read, for any number
// of jobs and any batch size, a last batch short or full; the reading and the
// handing on, whichever thread does them, never at once.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

#include "solve_runs/work_crew.h"

namespace zeb {
namespace {

struct Item {
  long number = 0;
  long result = 0;
};

// Work whose cost varies a lot from item to item, so that later items are
// often done before earlier ones.
long Worked(long number) {
  long value = number;
  for (long i = 0; i < (number * 7919) % 4001; ++i) value = (value * 31 + i) % 1000003;
  return value;
}

// Counts the threads in `next` or `finish`: never more than one.
class Serving {
 public:
  explicit Serving(std::atomic<int>& in) : in_(in) { EXPECT_EQ(in_++, 0) << "next and finish at once"; }
  ~Serving() { --in_; }
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;

 private:
  std::atomic<int>& in_;
};

TEST(WorkCrew, EveryItemOnceAndInTheOrderRead) {
  const struct {
    int jobs;
    std::size_t batch;
    long items;
  } cases[] = {
      {1, 7, 100},   {1, 7, 14},     {1, 7, 0},     {2, 1, 50},     {3, 7, 0},     {3, 7, 1},     {3, 16, 16},
      {3, 16, 17},   {8, 100, 5000}, {8, 2048, 20'000}, {8, 2048, 2047}, {5, 3, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jobs << " jobs, batches of " << c.batch << ", " << c.items << " items");
    WorkCrew crew(c.jobs);
    std::vector<std::atomic<int>> times(static_cast<std::size_t>(c.items));
    long read = 0;
    std::vector<long> finished;
    std::atomic<int> serving{0};
    InOrder<Item>(
        crew, c.batch,
        [&](Item& item) {
          const Serving one(serving);
          if (read == c.items) return false;
          item.number = read++;
          return true;
        },
        [&](Item& item) {
          ++times[static_cast<std::size_t>(item.number)];
          item.result = Worked(item.number);
        },
        [&](Item& item) {
          const Serving one(serving);
          EXPECT_EQ(item.result, Worked(item.number));
          finished.push_back(item.number);
        });
    ASSERT_EQ(finished.size(), static_cast<std::size_t>(c.items));
    for (long n = 0; n < c.items; ++n) {
      ASSERT_EQ(finished[static_cast<std::size_t>(n)], n);
      ASSERT_EQ(times[static_cast<std::size_t>(n)].load(), 1) << "item " << n;
    }
  }
}

// What the reading or the handing on throws reaches the caller, for any
// number of jobs, after the crew's threads have left the run (they waited for
// items for ever, on a run that was gone).
TEST(WorkCrew, AThrowOfTheReadingOrHandingOnReachesTheCaller) {
  for (const bool inNext : {true, false}) {
    for (int jobs : {1, 2, 4}) {
      SCOPED_TRACE(testing::Message() << (inNext ? "next" : "finish") << ", " << jobs << " jobs");
      WorkCrew crew(jobs);
      long read = 0;
      const std::function<bool(Item&)> next = [&](Item& item) {
        if (inNext && read == 300) throw std::runtime_error("cannot read");
        item.number = ++read;
        return read < 1000;
      };
      const std::function<void(Item&)> work = [](Item& item) { item.result = Worked(item.number); };
      const std::function<void(Item&)> finish = [&](Item& item) {
        if (!inNext && item.number == 300) throw std::runtime_error("cannot write");
      };
      EXPECT_THROW(InOrder<Item>(crew, 16, next, work, finish), std::runtime_error);
      // The crew is whole: a run after it goes to its end.
      read = 0;
      long written = 0;
      InOrder<Item>(crew, 16, [&](Item& item) { item.number = ++read; return read <= 100; }, work,
                    [&](Item&) { ++written; });
      EXPECT_EQ(written, 100);
    }
  }
}

}  // namespace
}  // namespace zeb
