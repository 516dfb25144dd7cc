#pragma once

#include <map>

namespace bw {

/// Sums up any number of figures in so little memory that measuring does not show in the memory measured.
class Spread {
public:
    void Add(double value);

    long Count() const { return _count; }
    /// These three are 0 while there are no figures.
    double Mean() const { return _count > 0 ? _sum / static_cast<double>(_count) : 0; }
    double Worst() const { return _worst; }
    /// What this share of the figures does not exceed, rounded up by at most 1%.
    double Within(double share) const;

private:
    /// How many figures there are in each step of a logarithmic scale.
    std::map<int, long> _steps;
    long _count = 0;
    double _sum = 0;
    double _worst = 0;
};

} // namespace bw
