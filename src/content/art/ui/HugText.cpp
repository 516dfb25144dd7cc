/*
 * Fits the text boxes of a row to their words and refits them when something relevant changes.
 * OnCreate collects the texts among the direct children, and LateUpdate compares a hash of the
 * row's state with the one Fit stored last. Texts added after OnCreate count towards the row's
 * width but are not resized.
 */
#include "content/art/ui/HugText.h"

#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"

namespace bw {

void HugText::OnCreate() {
    _row = object.Require<StackLayout>();
    for (const Transform* child : transform.Children()) {
        if (auto* text = child->object.Get<Text>()) {
            text->style.wrap = false;
            _texts.emplace_back(text);
        }
    }
}

void HugText::OnEnable() {
    Fit();
}

void HugText::LateUpdate() {
    if (Fingerprint() != _fitted) {
        Fit();
    }
}

std::size_t HugText::Fingerprint() const {
    constexpr std::size_t Prime = 31;
    // The hash covers what Fit reads from outside, but not the widths Fit sets itself. A changed
    // text style or spacing alone goes unnoticed.
    std::size_t print = std::hash<float>()(_row->rect.Size().x);
    for (const Transform* child : transform.Children()) {
        print = print * Prime + (child->object.ActiveSelf() ? 1 : 0);
    }
    for (const Ref<Text>& text : _texts) {
        print = print * Prime + std::hash<std::string>()(text->GetText());
    }
    return print;
}

void HugText::Fit() {
    float words = 0;
    for (const Ref<Text>& text : _texts) {
        // A box of no width sets no limit.
        text->rect.SetWidth(0);
        text->rect.SetWidth(text->Measure().extent.x);
        words += text->object.ActiveSelf() ? text->rect.Size().x : 0;
    }
    // Starting at minus one gap leaves n parts with n - 1 gaps.
    float total = -_row->spacing;
    for (const Transform* child : transform.Children()) {
        total += child->object.ActiveSelf() ? RectTransform::Of(child->object).Size().x + _row->spacing : 0;
    }
    if (const float excess = total - _row->rect.Size().x; excess > 0 && words > 0) {
        constexpr float Narrowest = 0.1f;
        for (const Ref<Text>& text : _texts) {
            // Texts of 100 and 50 with an excess of 30 are scaled by 1 - 30 / 150 = 0.8, to 80 and
            // 40, which takes off exactly 30. Pictures keep their size, so the floor of 0.1 may
            // leave the row too wide.
            text->rect.SetWidth(text->rect.Size().x * std::max(1 - excess / words, Narrowest));
        }
    }
    _fitted = Fingerprint();
}

} // namespace bw
