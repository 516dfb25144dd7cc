#pragma once

#include "engine/render/Image.h"

namespace bw {

/// Pixels as GL holds them: premultiplied by alpha, so that filtering leaves no dark fringes, and bottom row first.
struct Texels {
    int width = 0;
    int height = 0;
    std::vector<Pixel> values;

    Texels(int columns, int rows);
    /// The image with its bottom left corner at (margin, margin), and its edge pixels repeated all around it.
    Texels(const Image& image, int columns, int rows, int margin);

    Image ToImage() const;
    /// Half the size, each texel the average of four. Both sides must be even.
    Texels Halved() const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
};

} // namespace bw
