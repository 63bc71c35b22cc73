#include "fix/ParallelFor.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace sextaro::fix {

namespace {

// Below this a thread costs more than it saves.
constexpr size_t kLeastPerThread = 1000;
// The machine is shared; a few threads take most of the gain.
constexpr size_t kMostThreads = 4;

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t begin, size_t end)>& work) {
  const size_t hardware = std::max<size_t>(1, std::thread::hardware_concurrency());
  const size_t threads =
      std::min({kMostThreads, hardware, std::max<size_t>(1, count / kLeastPerThread)});
  if (threads <= 1) {
    work(0, count);
    return;
  }
  std::vector<std::exception_ptr> failures(threads);
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (size_t t = 0; t < threads; ++t) {
    const size_t begin = count * t / threads, end = count * (t + 1) / threads;
    pool.emplace_back([&work, &failures, t, begin, end] {
      try {
        work(begin, end);
      } catch (...) {
        failures[t] = std::current_exception();
      }
    });
  }
  for (std::thread& thread : pool) thread.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace sextaro::fix
