/*
 * A four-channel float colour that can be made from packed hex or text, multiplied and blended.
 * Bytes are scaled by 1/255 on the way in. Multiplying works channel by channel, alpha included,
 * so opaque white leaves the other colour unchanged.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bw {

/// A colour as it is shown on screen, each channel in [0, 1], alpha not premultiplied. Opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::Hex(0x4C6FFF)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For 0x4C6FFF, a shift of 16 leaves 0x4C, which is 76 / 255 or about 0.298. Bits above
        // the lowest 24 are ignored.
        const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// "#RRGGBB" or "#RRGGBBAA", the '#' optional; nothing for any other text.
    static constexpr std::optional<Color> Parse(std::string_view text) {
        if (text.starts_with('#')) {
            text.remove_prefix(1);
        }
        // Checked before the loop, so each pair is complete and `i / 2` stays within the four
        // channels.
        if (text.size() != 6 && text.size() != 8) {
            return std::nullopt;
        }
        // The last entry stays 1 when the text has no alpha digits.
        float channels[4]{1, 1, 1, 1};
        for (std::size_t i = 0; i < text.size(); i += 2) {
            int value = 0;
            for (const char digit : text.substr(i, 2)) {
                const int nibble = digit >= '0' && digit <= '9'   ? digit - '0'
                                   : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                                   : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                                  : -1;
                if (nibble < 0) {
                    return std::nullopt;
                }
                // "4C" goes from 4 to 4 * 16 + 12 = 76.
                value = value * 16 + nibble;
            }
            channels[i / 2] = static_cast<float>(value) / 255;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Compares the floats exactly, with no tolerance.
    constexpr bool operator==(const Color&) const = default;
};

/// `t` is clamped to [0, 1].
constexpr Color Lerp(Color from, Color to, float t) {
    // Weighting both sides, rather than adding a difference, gives exactly `y` at a share of 1.
    const auto mix = [share = std::clamp(t, 0.0F, 1.0F)](float x, float y) { return x * (1 - share) + y * share; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace bw
