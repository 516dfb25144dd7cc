#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/gl/Atlas.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/RenderTarget.h"

#include <deque>
#include <optional>
#include <span>

namespace bw {

class GpuStore;

/// What a GpuLink points to. Only the members for its kind of owner are set.
struct GpuResource {
    /// Null once the store has released it, and the GL objects with it.
    const GpuStore* store = nullptr;
    std::optional<GpuMesh> mesh;
    std::optional<GlTexture> texture;
    std::optional<RenderTarget> target;
    TextureRegion region;
    /// The size of a large sprite; 0 for all else.
    int picturePixels = 0;
    std::int64_t lastUsedFrame = 0;
    /// A picture painted ahead is not let go for room before this frame, unless it has been drawn.
    std::int64_t keptUntilFrame = 0;
    /// What it takes of the share of room for pictures painted ahead whole, while it is kept.
    int sharePixels = 0;
    /// Never let go for room, since it may show again at any time.
    bool isKeptForGood = false;

    void Release();
};

/// Uploads meshes, textures and sprites when they are first asked for, and frees the copies of those that have gone,
/// and of meshes and large sprites that are no longer drawn. Small sprites share the atlas for good.
/// Asking may paint, and painting may render; so it changes GL's bindings, and is done before drawing begins.
class GpuStore {
public:
    GpuStore() = default;
    ~GpuStore();
    GpuStore(const GpuStore&) = delete;
    GpuStore& operator=(const GpuStore&) = delete;

    /// For what is uploaded from now on.
    GLint minifyFilter = GL_LINEAR_MIPMAP_NEAREST;

    const GpuMesh& Get(const Mesh& mesh);
    /// The same, with the shape that it casts its shadow with.
    const GpuMesh& GetCaster(const Mesh& mesh);
    GLuint Get(const Texture& texture);
    /// Empty for a large sprite that has to wait for a later frame to be painted.
    std::optional<TextureRegion> Get(const Sprite& sprite);
    /// Null unless the texture is a render target.
    const RenderTarget* Target(const Texture& texture, int samples);

    /// Unless this frame has painted already, paints some of these sprites that are not painted yet, the last first,
    /// and forgets them: a few small ones, or a part of a large one that can be painted in rows (the rest on later
    /// frames, as long as it is still among them), or else a whole large one. A large one is kept for a while even
    /// if the room for pictures is full, so it is not let go before it shows. Pictures painted whole, and pictures of
    /// models (one step a frame), may take only a share of that room; beyond it they are forgotten unpainted, unless
    /// they are among `soon`.
    void PaintAhead(std::deque<std::weak_ptr<const Sprite>>& sprites,
                    std::span<const std::weak_ptr<const Sprite>> soon = {});

    /// For the first frame of a scene, which is long already as it builds and first shows the scene: paints at once and
    /// whole those of these sprites expected soon that are not painted yet, the last first, up to about the pixels that
    /// a few frames would paint ahead, and keeps them until they show. The frames just after a load are heavy, so
    /// painting ahead would wait there while an offer that opens with the scene shows.
    void PaintSoonInLoad(std::span<const std::weak_ptr<const Sprite>> soon);

    /// Keeps those of these sprites that are painted for as long as they are; for pictures that show now and then
    /// over any screen, which would otherwise be let go between two shows and painted again as they show.
    void KeepForGood(std::span<const std::weak_ptr<const Sprite>> sprites);
    /// Keeps those of these sprites that are painted already for a while, as if they had just been painted ahead: a
    /// picture about to show may have been painted long before, and would otherwise be the stalest, let go for room in
    /// the seconds before it shows.
    void KeepUntilShown(std::span<const std::weak_ptr<const Sprite>> sprites);

    /// Notes that this frame drew the world, not only the overlay. While a card hides the whole world, such as an
    /// advert, what the world showed last is not let go for room: it shows again as it was once the card closes.
    void NoteWorldDrawn() { _lastWorldFrame = _frame; }

    /// Invalidates what was handed out. A paced frame paints only a few large sprites, so that a screen full of new
    /// pictures fills in over some frames instead of stopping the game; and a picture of a model that shows before it
    /// was painted ahead is drawn in one paced frame and read back in the next, so that reading it back does not wait
    /// for the frame's own drawing.
    void BeginFrame(bool isPaced);

private:
    struct PartlyPainted {
        std::weak_ptr<const Sprite> sprite;
        std::unique_ptr<RowPainting> painting;
        bool takesShare = false;
    };

    /// A picture of a model begun as it showed, finished when it is asked for on a later frame.
    struct BegunAtShow {
        std::weak_ptr<const Sprite> sprite;
        std::unique_ptr<RowPainting> painting;
        std::int64_t begunFrame = 0;
        std::int64_t askedFrame = 0;
    };

    bool IsPainted(const Sprite& sprite) const;
    /// For a paced frame: paints a picture of a model in its steps, the first in this frame; empty until it is whole.
    std::optional<TextureRegion> PaintAtShow(const Sprite& sprite);
    /// Finishes what painting ahead began, if it is this sprite's.
    Image Paint(const Sprite& sprite);
    TextureRegion Store(const Sprite& sprite, const Image& image);
    /// Stores a picture painted ahead, and keeps it for a while.
    void StoreAhead(const Sprite& sprite, const Image& image, bool takesShare);
    /// Paints the next rows of what painting ahead began, unless its sprite is no longer expected; true if it did.
    bool PaintRowsAhead(std::deque<std::weak_ptr<const Sprite>>& sprites, int pixels);
    void ReleaseIdle();
    /// Counts as a use.
    GpuResource* Find(const GpuLink& link) const;
    GpuResource& Create(const GpuLink& link);
    void Upload(GpuResource& resource, const Image& image, GLint wrap) const;
    GLuint GetDistanceField(const Texture& texture);

    std::vector<std::shared_ptr<GpuResource>> _resources;
    Atlas _atlas;
    std::uint32_t _nextMeshId = 0;
    std::int64_t _frame = 0;
    /// How many more pixels this frame may paint; empty for no limit.
    std::optional<int> _paintAllowance;
    std::optional<PartlyPainted> _partlyPainted;
    std::optional<BegunAtShow> _begunAtShow;
    /// Of the pictures painted ahead whole that are still kept for showing.
    int _sharePixels = 0;
    std::int64_t _lastWorldFrame = 0;
};

} // namespace bw
