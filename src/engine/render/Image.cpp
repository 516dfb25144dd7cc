/*
 * Converts colours between floats and bytes, and writes images out as PNG files. SavePng gives the
 * pixels to stb, which passes the encoded bytes to WriteToStream, so a failed write shows in the
 * stream's state and not in the encoder's result.
 */
#include "engine/render/Image.h"

#include "engine/Log.h"

#include <stb/stb_image_write.h>

#include <fstream>

namespace bw {
namespace {

constexpr float Full = 255;

// Adding a half before the fraction is cut off rounds to the nearest: 0.5 becomes 128.
std::uint8_t ToByte(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
    return static_cast<std::uint8_t>(Clamp01(value) * Full + 0.5F);
}

void WriteToStream(void* stream, void* bytes, int count) {
    static_cast<std::ostream*>(stream)->write(static_cast<const char*>(bytes), count);
}

} // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return {r / Full, g / Full, b / Full, a / Full};
}

Image::Image(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

bool SavePng(const Image& image, const std::filesystem::path& path) {
    // A folder that cannot be made shows below, as a file that cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    std::ofstream file(path, std::ios::binary);
    const bool encoded = !image.Empty() && stbi_write_png_to_func(WriteToStream, &file, image.width, image.height,
                                                                  sizeof(Pixel), image.pixels.data(), 0) != 0;
    // Closing flushes what is still buffered, so a full disk is caught by the check below.
    file.close();
    if (!encoded || !file) {
        Log::Error("cannot write the picture {}", path.string());
        return false;
    }
    return true;
}

} // namespace bw
