/*
 * Picks an entry by subtracting the weights in turn from a single random draw.
 */
#include "soldier_modes/framework/mission/WeightedIntegerSelector.h"

#include "engine/Log.h"
#include "engine/scene/Random.h"

namespace bw {

int WeightedIntegerSelector::SelectRandomInteger() const {
    int total = 0;
    for (const WeightedValue& entry : weightedValues) {
        total += entry.weight;
    }
    int draw = Random::Range(0, total);
    for (const WeightedValue& entry : weightedValues) {
        if (draw < entry.weight) {
            return entry.value;
        }
        // With weights 2 and 3, a draw of 3 misses the first entry, becomes 1 and takes the
        // second.
        draw -= entry.weight;
    }
    Log::Error("Failed to select a random integer!");
    return 0;
}

} // namespace bw
