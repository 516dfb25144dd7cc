#include "engine/render/gl/Texels.h"

#include "engine/platform/Parallel.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int Opaque = 255;
/// Converting a large picture's pixels takes a few milliseconds on one processor, so it is shared out in bands of rows
/// of about this many pixels; the result is the same.
constexpr int PixelsABand = 16'384;

/// Calls `row(y)` for every row, in bands on several processors once there are enough pixels.
void ForEachRow(int rows, int columns, const std::function<void(int)>& row) {
    const int rowsABand = std::max(1, PixelsABand / std::max(columns, 1));
    const int bands = (rows + rowsABand - 1) / rowsABand;
    if (bands <= 1) {
        for (int y = 0; y < rows; ++y) {
            row(y);
        }
        return;
    }
    ParallelFor(
        bands,
        [&](int band) {
            for (int y = band * rowsABand, end = std::min(rows, y + rowsABand); y < end; ++y) {
                row(y);
            }
        },
        std::min(bands, UsableProcessors()));
}

/// Multiplies the colour, but not the alpha, by a fraction.
Pixel Scaled(Pixel pixel, int numerator, int denominator) {
    if (numerator == denominator) {
        return pixel;
    }
    if (denominator == 0) {
        return {};
    }
    const auto scale = [&](int value) {
        return static_cast<std::uint8_t>(std::min((value * numerator + denominator / 2) / denominator, Opaque));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

} // namespace

Texels::Texels(int columns, int rows)
    : width(columns), height(rows), values(static_cast<std::size_t>(columns * rows)) {}

Texels::Texels(const Image& image, int columns, int rows, int margin) : Texels(columns, rows) {
    if (image.Empty()) {
        return;
    }
    ForEachRow(height, width, [&](int y) {
        const int row = image.height - 1 - std::clamp(y - margin, 0, image.height - 1);
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = image.At(std::clamp(x - margin, 0, image.width - 1), row);
            values[Index(x, y)] = Scaled(pixel, pixel.a, Opaque);
        }
    });
}

Image Texels::ToImage() const {
    Image image(width, height);
    ForEachRow(height, width, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const Pixel texel = values[Index(x, y)];
            image.At(x, height - 1 - y) = Scaled(texel, Opaque, texel.a);
        }
    });
    return image;
}

Texels Texels::Halved() const {
    Texels half(width / 2, height / 2);
    ForEachRow(half.height, half.width, [&](int y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* low = &values[Index(2 * x, 2 * y)];
            const Pixel* high = low + width;
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = low[0].*channel + low[1].*channel + high[0].*channel + high[1].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.values[half.Index(x, y)] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    });
    return half;
}

} // namespace bw
