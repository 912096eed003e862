#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

// The fastest and the slowest repetition, reported beside the median.
inline double Smallest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

inline double Largest(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

// One run of the measured code a repetition, 200 of them, so that the median is the median run
// and not a median of averages.
inline void EachRunAlone(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(200)
        ->ComputeStatistics("min", Smallest)
        ->ComputeStatistics("max", Largest)
        ->ReportAggregatesOnly(true);
}
