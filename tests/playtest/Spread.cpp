/*
 * Counts figures in logarithmic steps of 1%, so that shares can be read off without keeping the
 * figures.
 */
#include "playtest/Spread.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

constexpr double Step = 1.01;
constexpr double Smallest = 1e-3;

} // namespace

void Spread::Add(double value) {
    // With 100, log(100) / log(1.01) is about 462.8, so it counts in step 463.
    ++_steps[static_cast<int>(std::ceil(std::log(std::max(value, Smallest)) / std::log(Step)))];
    ++_count;
    _sum += value;
    _worst = std::max(_worst, value);
}

double Spread::Within(double share) const {
    double left = share * static_cast<double>(_count);
    for (const auto& [step, count] : _steps) {
        left -= static_cast<double>(count);
        if (left <= 0) {
            return std::min(std::pow(Step, step), _worst);
        }
    }
    return _worst;
}

} // namespace bw
