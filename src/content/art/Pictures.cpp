#include "content/art/Pictures.h"

#include "content/art/Palette.h"
#include "engine/platform/Parallel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Studio.h"
#include "engine/scene/Cached.h"

namespace bw {

namespace {

/// Clear pixels kept outside the outline, so that filtering never reaches the sprite's edge.
constexpr float Margin = 2;
/// The outline is drawn in bands of this many rows, each on a processor.
constexpr int InkRowsABand = 32;

/// The box, along the view's axes, around the mesh's vertices that lie in `focus`.
std::optional<Bounds> SeenBounds(const Mesh& mesh, Quat rotation, const std::optional<Bounds>& focus) {
    std::optional<Bounds> seen;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 inFocus = focus ? glm::clamp(vertex.position, focus->min, focus->max) : vertex.position;
        const Vec3 point = glm::conjugate(rotation) * inFocus;
        if (!seen) {
            seen = Bounds{point, point};
        }
        seen->Include(point);
    }
    return seen;
}

bool IsOnEdge(const Image& image, int x, int y) {
    const auto isSolid = [&](int column, int row) {
        return image.At(std::clamp(column, 0, image.width - 1), std::clamp(row, 0, image.height - 1)).a == 255;
    };
    return image.At(x, y).a > 0 && !(isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1));
}

/// A partly covered pixel stamps a smaller disc, which keeps the line as smooth as the edge it follows. Only rows
/// from `firstRow` to before `endRow` are stamped.
void StampDisc(Image& ink, int x, int y, float radius, int firstRow, int endRow) {
    const int reach = static_cast<int>(radius) + 1;
    for (int row = std::max(y - reach, firstRow); row <= std::min(y + reach, endRow - 1); ++row) {
        for (int column = std::max(x - reach, 0); column <= std::min(x + reach, ink.width - 1); ++column) {
            const float cover = Clamp01(radius + 0.5f - glm::length(Vec2(column - x, row - y)));
            std::uint8_t& alpha = ink.At(column, row).a;
            alpha = std::max(alpha, static_cast<std::uint8_t>(cover * 255));
        }
    }
}

/// Draws the picture, and reads it back and inks its outline on the next step.
std::function<Image()> StartPaintingMesh(const MeshPtr& mesh, const Framing& framing) {
    View view;
    view.rotation = Euler(framing.angles);
    const std::optional<Bounds> seen = mesh ? SeenBounds(*mesh, view.rotation, framing.focus) : std::nullopt;
    if (!seen) {
        return [framing] { return Image(framing.width, framing.height); };
    }

    const Vec2 size(framing.width, framing.height);
    const Vec2 unitsPerPixel = Vec2(seen->Size()) / (size - 2 * (framing.outline + Margin));
    const float distance = 2 * glm::length(mesh->LocalBounds().Size()) + 1;
    view.position = view.rotation * (seen->Center() - Axis::Forward * distance);
    view.lens.orthographic = true;
    view.lens.orthographicSize = std::max(unitsPerPixel.x, unitsPerPixel.y) * size.y / 2;
    view.lens.farClip = 2 * distance;

    StudioMesh placed;
    placed.mesh = mesh;
    return [read = StartPicture({&placed, 1}, view, framing.width, framing.height), outline = framing.outline] {
        Image image = read();
        AddInkOutline(image, outline);
        return image;
    };
}

/// In two steps, each on a frame of its own when painted ahead: the model is built and drawn, then read back and
/// outlined.
class MeshPainting final : public RowPainting {
public:
    MeshPainting(std::function<MeshPtr()> mesh, const Framing& framing) : _mesh(std::move(mesh)), _framing(framing) {}

    bool PaintRows(int /*pixels*/) override {
        if (!_finish) {
            _finish = StartPaintingMesh(_mesh(), _framing);
            return false;
        }
        if (!_image) {
            _image = _finish();
        }
        return true;
    }

    Image Take() override { return std::move(*_image); }

private:
    std::function<MeshPtr()> _mesh;
    Framing _framing;
    std::function<Image()> _finish;
    std::optional<Image> _image;
};

} // namespace

SpritePtr MeshPicture(std::string_view key, std::function<MeshPtr()> mesh, const Framing& framing) {
    return Cached("picture/" + std::string(key), [&] {
        return Sprite::PaintedInSteps(framing.width, framing.height,
                                      [mesh, framing] { return std::make_unique<MeshPainting>(mesh, framing); });
    });
}

SpritePtr ModelPicture(std::string_view key, Template<> model, const Framing& framing) {
    return MeshPicture(
        key, [model = std::move(model)] { return BakeModel(model); }, framing);
}

Image PaintMesh(const MeshPtr& mesh, const Framing& framing) {
    return StartPaintingMesh(mesh, framing)();
}

MeshPtr BakeModel(const Template<>& model) {
    MeshPtr baked;
    Destroy(Instantiate([&](SceneObject& stage) {
        stage.SetActive(false);
        model(stage.AddChild("Model"));
        baked = BakeMesh(stage.transform);
    }));
    return baked;
}

void AddInkOutline(Image& image, float width) {
    if (width <= 0) {
        return;
    }
    // In bands of rows on all processors: each band stamps the discs of the edges near enough to reach it, and the
    // largest cover wins whatever the order, so the pixels are those of one pass.
    Image ink(image.width, image.height);
    const int reach = static_cast<int>(width) + 1;
    const int bands = (image.height + InkRowsABand - 1) / InkRowsABand;
    ParallelFor(bands, [&](int band) {
        const int first = band * InkRowsABand;
        const int end = std::min(first + InkRowsABand, image.height);
        for (int y = std::max(first - reach, 0); y < std::min(end + reach, image.height); ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (IsOnEdge(image, x, y)) {
                    StampDisc(ink, x, y, width - 1 + image.At(x, y).ToColor().a, first, end);
                }
            }
        }
    });
    ParallelFor(bands, [&](int band) {
        const auto first = static_cast<std::size_t>(band * InkRowsABand * image.width);
        const std::size_t end =
            std::min(first + static_cast<std::size_t>(InkRowsABand * image.width), image.pixels.size());
        for (std::size_t i = first; i < end; ++i) {
            if (ink.pixels[i].a == 0 || image.pixels[i].a == 255) {
                continue;
            }
            const Color over = image.pixels[i].ToColor();
            const float alpha = over.a + ink.pixels[i].ToColor().a * (1 - over.a);
            image.pixels[i] = Pixel::From(Lerp(Palette::Ink, over, alpha > 0 ? over.a / alpha : 0).WithAlpha(alpha));
        }
    });
}

} // namespace bw
