/*
 * Steps through the texts with a growing counter, whose remainder wraps to the first text.
 */
#include "core/util/LabelTextChanger.h"

#include "engine/ui/Text.h"

namespace bw {

Routine LabelTextChanger::ChangeTexts() {
    for (std::size_t turn = 0; !textArray.empty(); ++turn) {
        label->SetText(textArray[turn % textArray.size()]);
        co_await Seconds(changeInterval);
    }
}

} // namespace bw
