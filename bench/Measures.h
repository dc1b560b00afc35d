/*
 * Times work on a clock that never runs backwards.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// How long the work takes, in milliseconds.
template <class Work>
double timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one sample, and rounds the rank down: 99 percent of 200 samples is index 197.
inline double percentile(std::vector<double> samples, double percent) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(percent / 100 * static_cast<double>(samples.size() - 1))];
}
