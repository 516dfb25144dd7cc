#pragma once

#include <vector>

namespace bw {

/// Draws one of some integers, each as often as its weight says.
struct WeightedIntegerSelector {
    struct WeightedValue {
        int value = 0;
        int weight = 0;
    };

    std::vector<WeightedValue> weightedValues;

    /// Logs an error and gives 0 when nothing has any weight.
    int SelectRandomInteger() const;
};

} // namespace bw
