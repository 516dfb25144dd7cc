#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bw {

/// A colour in eight bits a channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Rounds each channel, clamped to [0, 1].
    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, with straight (not premultiplied) alpha. Row 0 is the top row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool Empty() const { return pixels.empty(); }
};

/// Writes a PNG with its alpha channel, making the folder if need be. Logs and returns false on failure.
bool SavePng(const Image& image, const std::filesystem::path& path);

} // namespace bw
