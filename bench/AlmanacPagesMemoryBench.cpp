// The memory of `sextaro-cli almanac --day` over one year and ten years of
// daily pages in each format: the real program run as a child, its peak
// resident set read from wait4(). The pages are written as they are made,
// so the peak does not grow with the range.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
  double MaxRssMiB = 0;
  double Seconds = 0;
};

ChildRun RunCli(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), SEXTARO_CLI);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, SEXTARO_CLI, nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " SEXTARO_CLI);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("sextaro-cli almanac failed");
  ChildRun run;
  run.MaxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024;  // ru_maxrss is in KiB
  run.Seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  return run;
}

void DailyPagesMemory(benchmark::State& state, const char* days, const char* format) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("sextaro-bench-pages-" + std::to_string(getpid()));
  ChildRun run;
  for (auto _ : state)
    run = RunCli({"almanac", "--day", days, "--format", format, "-o", out.string()});
  state.counters["max_rss_MiB"] = run.MaxRssMiB;
  state.counters["cpu_s"] = run.Seconds;
  state.counters["output_MiB"] = static_cast<double>(std::filesystem::file_size(out)) / (1 << 20);
  std::filesystem::remove(out);
}

constexpr const char* kYear = "2026-01-01..2026-12-31";
constexpr const char* kTenYears = "2026-01-01..2035-12-31";

BENCHMARK_CAPTURE(DailyPagesMemory, YearText, kYear, "text")->Iterations(1);
BENCHMARK_CAPTURE(DailyPagesMemory, TenYearsText, kTenYears, "text")->Iterations(1);
BENCHMARK_CAPTURE(DailyPagesMemory, YearCsv, kYear, "csv")->Iterations(1);
BENCHMARK_CAPTURE(DailyPagesMemory, TenYearsCsv, kTenYears, "csv")->Iterations(1);
BENCHMARK_CAPTURE(DailyPagesMemory, YearJson, kYear, "json")->Iterations(1);
BENCHMARK_CAPTURE(DailyPagesMemory, TenYearsJson, kTenYears, "json")->Iterations(1);
BENCHMARK_CAPTURE(DailyPagesMemory, YearPdf, kYear, "pdf")->Iterations(1);
BENCHMARK_CAPTURE(DailyPagesMemory, TenYearsPdf, kTenYears, "pdf")->Iterations(1);

}  // namespace
