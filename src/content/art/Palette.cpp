/*
 * Reads a colour setting that may be absent, a palette name or hex digits, and tries them in that
 * order.
 */
#include "content/art/Palette.h"

#include "engine/storage/DataNode.h"

#include <utility>

namespace bw::Palette {

Color Read(const DataNode& node, std::string_view key, Color fallback) {
    static constexpr std::pair<std::string_view, Color> Named[] = {
        {"ink", Ink},       {"panel", Panel},       {"blue", Blue},         {"green", Green},       {"amber", Amber},
        {"brass", Brass},   {"copper", Copper},     {"red", Red},           {"gem", Gem},           {"water", Water},
        {"sky", Sky},       {"grass", Grass},       {"sand", Sand},         {"white", White},       {"cream", Cream},
        {"navy", Navy},     {"teal", Teal},         {"cyan", Cyan},         {"lime", Lime},         {"yellow", Yellow},
        {"orange", Orange}, {"pink", Pink},         {"purple", Purple},     {"maroon", Maroon},     {"olive", Olive},
        {"khaki", Khaki},   {"skin", Skin},         {"charcoal", Charcoal}, {"gunmetal", Gunmetal}, {"iron", Iron},
        {"steel", Steel},   {"silver", Silver},     {"bronze", Bronze},     {"walnut", Walnut},     {"wood", Wood},
        {"plank", Plank},   {"leaf", Leaf},         {"pine", Pine},         {"earth", Earth},       {"clay", Clay},
        {"rock", Rock},     {"concrete", Concrete}, {"asphalt", Asphalt},   {"brick", Brick},       {"snow", Snow},
        {"glass", Glass}};
    // Only an absent key yields the fallback; a key with an unknown word is reported instead of
    // being replaced.
    if (!node.Has(key)) {
        return fallback;
    }
    const std::string word = node.String(key);
    // Names match exactly, so "olive" is found but "Olive" is not, and its "O" then fails the
    // check below. Names must come first, because that check would refuse "teal" for its "t" and
    // "l".
    for (const auto& [name, color] : Named) {
        if (name == word) {
            return color;
        }
    }
    // This looks only at which characters occur, not at their number or where a "#" stands.
    if (word.find_first_not_of("#0123456789abcdefABCDEF") != std::string::npos) {
        node.Fail(key, "a palette name or RRGGBB");
    }
    return node.Colour(key);
}

} // namespace bw::Palette
