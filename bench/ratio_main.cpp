// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The main of every benchmark program: Google Benchmark's output, then on
// the console the times and the ratios the program declared (ratio.hpp).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/ratio.hpp"

namespace beluna::bench {
namespace {

std::vector<std::pair<std::string, std::string>>& Pairs() {
  static std::vector<std::pair<std::string, std::string>> pairs;
  return pairs;
}

// A time in nanoseconds in the unit that suits it.
std::string Readable(double ns) {
  char text[32];
  if (ns >= 1e6) {
    std::snprintf(text, sizeof text, "%.3g ms", ns / 1e6);
  } else if (ns >= 1e3) {
    std::snprintf(text, sizeof text, "%.3g us", ns / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.3g ns", ns);
  }
  return text;
}

// The name a benchmark was declared with, without "/real_time" and the like.
std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
  const std::string& args = run.run_name.args;
  return run.run_name.function_name + (args.empty() ? "" : "/" + args);
}

// The library's own display (console, JSON or CSV as --benchmark_format
// says), followed on the console by the times and the ratios.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  RatioReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const std::string name = NameOf(run);
      if (times_.find(name) == times_.end()) order_.push_back(name);
      Measured& m = times_[name];
      if (m.median && !median) continue;
      m.median = median;
      // The processor time, unless the benchmark asked for real or manual time.
      const double time =
          run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
      m.ns = time / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    }
    display_->ReportRuns(runs);
  }

  void Finalize() override {
    display_->Finalize();
    // Other formats are read by programs: nothing is added to them.
    if (dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) == nullptr) return;
    std::ostream& out = display_->GetOutputStream();
    for (const std::string& name : order_) {
      out << "time  " << name << " = " << Readable(times_[name].ns) << "\n";
    }
    for (const auto& [name, reference] : Pairs()) {
      const auto a = times_.find(name), b = times_.find(reference);
      if (a == times_.end() || b == times_.end() || b->second.ns <= 0) continue;
      char ratio[32];
      std::snprintf(ratio, sizeof ratio, "%.3gx", a->second.ns / b->second.ns);
      out << "ratio  " << name << " / " << reference << " = " << ratio << "  ("
          << Readable(a->second.ns) << " / " << Readable(b->second.ns) << ")\n";
    }
  }

 private:
  struct Measured {
    double ns = 0;
    bool median = false;
  };
  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::map<std::string, Measured> times_;
  std::vector<std::string> order_;  // the names as they ran
};

}  // namespace

int DeclareRatio(const char* name, const char* reference) {
  Pairs().emplace_back(name, reference);
  return 0;
}

}  // namespace beluna::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  beluna::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
