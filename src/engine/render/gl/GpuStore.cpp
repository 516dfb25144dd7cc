#include "engine/render/gl/GpuStore.h"

#include "engine/render/gl/Texels.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int PaintedPixelsPerFrame = 60'000;
/// What painting ahead may paint in a frame: a few icons, or a part of a large sheet. About 4 ms on 8 processors.
constexpr int PixelsAheadPerFrame = 120'000;
/// What a scene's first frame may paint of what is expected soon: a few offers' pictures, about 15 ms on 8 processors.
constexpr int PixelsSoonInALoad = 4 * PixelsAheadPerFrame;
/// Large sprites beyond this, about 19 MB, are released when out of sight, and painted anew if they come back; those
/// kept for good are not counted.
constexpr int KeptPicturePixels = 3'500'000;
/// Pictures painted ahead whole may take up to this much of that room until they show: the two dozen cards of 320x224
/// that a list shows at rest on the tallest screen.
constexpr int AheadSharePixels = KeptPicturePixels / 2;
/// How long a picture painted ahead is kept for showing, about ten seconds.
constexpr std::int64_t AheadKeptFrames = 600;
constexpr int IdleFramesOfAMesh = 120;

bool IsLarge(int width, int height) {
    // Skins and icons are smaller. They are quickly painted, and a screen looks broken without them.
    return width * height >= Sprite::PicturePixels || std::max(width, height) > Atlas::MaxSide;
}

std::optional<Color> MiddleColor(const Image& image, const SpriteBorder& border) {
    const Vec2Int first(border.left, border.top);
    const Vec2Int end = Vec2Int(image.width, image.height) - Vec2Int(border.right, border.bottom);
    if (first.x >= end.x || first.y >= end.y) {
        return std::nullopt;
    }
    const Pixel pixel = image.At(first.x, first.y);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            if (image.At(x, y) != pixel) {
                return std::nullopt;
            }
        }
    }
    return pixel.ToColor();
}

} // namespace

void GpuResource::Release() {
    store = nullptr;
    mesh.reset();
    texture.reset();
    target.reset();
}

GpuStore::~GpuStore() {
    for (const auto& resource : _resources) {
        resource->Release();
    }
}

const GpuMesh& GpuStore::Get(const Mesh& mesh) {
    if (const GpuResource* resource = Find(mesh.gpu)) {
        return *resource->mesh;
    }
    return Create(mesh.gpu).mesh.emplace(mesh, _nextMeshId++);
}

const GpuMesh& GpuStore::GetCaster(const Mesh& mesh) {
    Get(mesh);
    GpuMesh& uploaded = *Find(mesh.gpu)->mesh;
    if (!uploaded.caster) {
        uploaded.caster = std::make_unique<CasterShape>(mesh);
    }
    return uploaded;
}

GLuint GpuStore::Get(const Texture& texture) {
    if (texture._kind == Texture::Kind::DistanceField) {
        return GetDistanceField(texture);
    }
    if (const GpuResource* resource = Find(texture._gpu)) {
        return resource->region.texture;
    }
    if (const RenderTarget* target = Target(texture, 1)) {
        return target->ColorTexture();
    }

    const Image image = texture._paint();
    GpuResource& resource = Create(texture._gpu);
    Upload(resource, image, texture._wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return resource.region.texture;
}

std::optional<TextureRegion> GpuStore::Get(const Sprite& sprite) {
    if (sprite._texture) {
        return TextureRegion{.texture = Get(*sprite._texture)};
    }
    if (GpuResource* resource = Find(sprite._gpu)) {
        resource->keptUntilFrame = 0;
        return resource->region;
    }

    const bool isBegunAhead = _partlyPainted && _partlyPainted->sprite.lock().get() == &sprite;
    if (_paintAllowance && sprite._isOneOfMany && !isBegunAhead && IsLarge(sprite.Width(), sprite.Height())) {
        return PaintAtShow(sprite);
    }
    if (_paintAllowance) {
        if (IsLarge(sprite.Width(), sprite.Height()) && *_paintAllowance <= 0) {
            return std::nullopt;
        }
        *_paintAllowance -= sprite.Width() * sprite.Height();
    }

    return Store(sprite, Paint(sprite));
}

std::optional<TextureRegion> GpuStore::PaintAtShow(const Sprite& sprite) {
    const bool isBegun = _begunAtShow && _begunAtShow->sprite.lock().get() == &sprite;
    if (isBegun) {
        _begunAtShow->askedFrame = _frame;
        if (_begunAtShow->begunFrame == _frame || *_paintAllowance <= 0) {
            return std::nullopt;
        }
        const std::unique_ptr<RowPainting> painting = std::move(_begunAtShow->painting);
        _begunAtShow.reset();
        *_paintAllowance -= sprite.Width() * sprite.Height();
        return Store(sprite, painting->Finish());
    }
    // One at a time: the others wait, as large pictures do beyond the frame's allowance.
    if (_begunAtShow) {
        return std::nullopt;
    }
    std::unique_ptr<RowPainting> painting = sprite.StartPainting();
    if (painting->PaintRows(std::max(*_paintAllowance, 1))) {
        *_paintAllowance -= sprite.Width() * sprite.Height();
        return Store(sprite, painting->Take());
    }
    _begunAtShow = BegunAtShow{sprite.weak_from_this(), std::move(painting), _frame, _frame};
    return std::nullopt;
}

bool GpuStore::IsPainted(const Sprite& sprite) const {
    return sprite._gpu.resource && sprite._gpu.resource->store == this;
}

Image GpuStore::Paint(const Sprite& sprite) {
    if (!_partlyPainted || _partlyPainted->sprite.lock().get() != &sprite) {
        return sprite.Paint();
    }
    const std::unique_ptr<RowPainting> painting = std::move(_partlyPainted->painting);
    _partlyPainted.reset();
    return painting->Finish();
}

TextureRegion GpuStore::Store(const Sprite& sprite, const Image& image) {
    GpuResource& resource = Create(sprite._gpu);
    if (IsLarge(image.width, image.height)) {
        resource.region = Atlas::AddAlone(resource.texture.emplace(), image, minifyFilter);
        resource.picturePixels = image.width * image.height;
    } else {
        resource.region = _atlas.Add(image, minifyFilter);
    }
    resource.region.opaque =
        !image.Empty() && std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
    resource.region.middle = MiddleColor(image, sprite.Border());
    return resource.region;
}

void GpuStore::StoreAhead(const Sprite& sprite, const Image& image, bool takesShare) {
    Store(sprite, image);
    GpuResource& resource = *sprite._gpu.resource;
    if (resource.picturePixels > 0) {
        resource.keptUntilFrame = _frame + AheadKeptFrames;
        resource.sharePixels = takesShare ? resource.picturePixels : 0;
        _sharePixels += resource.sharePixels;
    }
}

const RenderTarget* GpuStore::Target(const Texture& texture, int samples) {
    if (texture._kind != Texture::Kind::RenderTarget) {
        return nullptr;
    }
    GpuResource* resource = Find(texture._gpu);
    if (!resource || !resource->target->Matches(texture.Width(), texture.Height(), samples)) {
        resource = &Create(texture._gpu);
        resource->region.texture = resource->target.emplace(texture.Width(), texture.Height(), samples).ColorTexture();
    }
    return &*resource->target;
}

void GpuStore::PaintAhead(std::deque<std::weak_ptr<const Sprite>>& sprites,
                          std::span<const std::weak_ptr<const Sprite>> soon) {
    if (_paintAllowance != PaintedPixelsPerFrame) {
        return;
    }
    const auto isSoon = [&](const std::shared_ptr<const Sprite>& sprite) {
        return sprite && std::ranges::any_of(soon, [&](const auto& other) { return other.lock() == sprite; });
    };
    // Those about to show go before all others, the last expected soon first, and before the rest of a sheet begun
    // for a screen that may not show.
    if (!soon.empty()) {
        std::vector<std::shared_ptr<const Sprite>> waiting;
        for (const auto& sprite : soon) {
            if (const std::shared_ptr<const Sprite> locked = sprite.lock();
                locked && std::ranges::any_of(sprites, [&](const auto& other) { return other.lock() == locked; })) {
                waiting.push_back(locked);
            }
        }
        std::erase_if(sprites, [&](const auto& other) { return isSoon(other.lock()); });
        sprites.insert(sprites.end(), waiting.begin(), waiting.end());
    }
    const std::shared_ptr<const Sprite> next = sprites.empty() ? nullptr : sprites.back().lock();
    const bool isSoonWaiting =
        isSoon(next) && !IsPainted(*next) && _partlyPainted && _partlyPainted->sprite.lock() != next;
    if (!isSoonWaiting && PaintRowsAhead(sprites, PixelsAheadPerFrame)) {
        return;
    }
    int allowance = PixelsAheadPerFrame;
    // The screen built last is the likeliest to show next.
    while (allowance > 0 && !sprites.empty()) {
        const std::shared_ptr<const Sprite> sprite = sprites.back().lock();
        // One begun as it showed is finished as it shows again; begun twice, it would be drawn twice.
        const bool isBegunAtShow = sprite && _begunAtShow && _begunAtShow->sprite.lock() == sprite;
        if (!sprite || sprite->_texture || IsPainted(*sprite) || isBegunAtShow) {
            sprites.pop_back();
            continue;
        }
        const int pixels = sprite->Width() * sprite->Height();
        if (!IsLarge(sprite->Width(), sprite->Height())) {
            sprites.pop_back();
            Get(*sprite);
            allowance -= pixels;
        } else {
            const bool takesShare = !isSoon(sprite) && (sprite->_isOneOfMany || !sprite->_startPainting);
            if (takesShare && _sharePixels + pixels > AheadSharePixels) {
                sprites.pop_back();
                continue;
            }
            // A large sprite painted at once, or a picture of a model begun, takes a frame of its own. Beyond the room
            // for pictures, the stalest ones make way as usual, at the same pace.
            const bool hasFrame = allowance == PixelsAheadPerFrame;
            if (std::unique_ptr<RowPainting> painting =
                    hasFrame || !sprite->_isOneOfMany ? sprite->StartPainting() : nullptr) {
                // Stays expected until it is whole.
                _partlyPainted = PartlyPainted{sprite, std::move(painting), takesShare};
                PaintRowsAhead(sprites, allowance);
            } else if (hasFrame && !sprite->_startPainting) {
                sprites.pop_back();
                *_paintAllowance -= pixels;
                StoreAhead(*sprite, Paint(*sprite), takesShare);
            }
            return;
        }
    }
}

bool GpuStore::PaintRowsAhead(std::deque<std::weak_ptr<const Sprite>>& sprites, int pixels) {
    if (!_partlyPainted) {
        return false;
    }
    const std::shared_ptr<const Sprite> sprite = _partlyPainted->sprite.lock();
    const auto expected = std::ranges::find_if(sprites, [&](const auto& other) { return other.lock() == sprite; });
    if (!sprite || IsPainted(*sprite) || expected == sprites.end()) {
        // Forgotten, or shown and so finished already.
        _partlyPainted.reset();
        return false;
    }
    if (_partlyPainted->painting->PaintRows(pixels)) {
        const bool takesShare = _partlyPainted->takesShare;
        sprites.erase(expected);
        *_paintAllowance -= sprite->Width() * sprite->Height();
        StoreAhead(*sprite, Paint(*sprite), takesShare);
    }
    return true;
}

void GpuStore::PaintSoonInLoad(std::span<const std::weak_ptr<const Sprite>> soon) {
    int allowance = PixelsSoonInALoad;
    for (auto next = soon.rbegin(); next != soon.rend() && allowance > 0; ++next) {
        const std::shared_ptr<const Sprite> sprite = next->lock();
        const bool isBegunAtShow = sprite && _begunAtShow && _begunAtShow->sprite.lock() == sprite;
        if (!sprite || sprite->_texture || IsPainted(*sprite) || isBegunAtShow) {
            continue;
        }
        allowance -= sprite->Width() * sprite->Height();
        StoreAhead(*sprite, Paint(*sprite), false);
    }
}

void GpuStore::KeepForGood(std::span<const std::weak_ptr<const Sprite>> sprites) {
    for (const auto& sprite : sprites) {
        if (const std::shared_ptr<const Sprite> locked = sprite.lock(); locked && IsPainted(*locked)) {
            locked->_gpu.resource->isKeptForGood = true;
        }
    }
}

void GpuStore::KeepUntilShown(std::span<const std::weak_ptr<const Sprite>> sprites) {
    for (const auto& sprite : sprites) {
        if (const std::shared_ptr<const Sprite> locked = sprite.lock(); locked && IsPainted(*locked)) {
            GpuResource& resource = *locked->_gpu.resource;
            if (resource.picturePixels > 0) {
                // About to show, so it takes none of the share of pictures painted ahead.
                resource.keptUntilFrame = std::max(resource.keptUntilFrame, _frame + AheadKeptFrames);
                resource.sharePixels = 0;
            }
        }
    }
}

void GpuStore::BeginFrame(bool isPaced) {
    _paintAllowance = isPaced ? std::optional(PaintedPixelsPerFrame) : std::nullopt;
    // One no longer shown makes way.
    if (_begunAtShow && (_begunAtShow->sprite.expired() || _begunAtShow->askedFrame < _frame)) {
        _begunAtShow.reset();
    }
    ReleaseIdle();
    std::erase_if(_resources, [](const auto& resource) { return resource.use_count() == 1 || !resource->store; });
    ++_frame;
}

void GpuStore::ReleaseIdle() {
    int picturePixels = 0;
    _sharePixels = 0;
    GpuResource* stalestPicture = nullptr;
    const bool isWorldHidden = _lastWorldFrame < _frame;
    for (const auto& resource : _resources) {
        if (resource->mesh && _frame - resource->lastUsedFrame > IdleFramesOfAMesh) {
            resource->Release();
        }
        // What is kept for good has room of its own, so that it does not crowd out the pictures of the scene.
        if (resource->isKeptForGood) {
            continue;
        }
        picturePixels += resource->picturePixels;
        if (resource->keptUntilFrame > _frame) {
            _sharePixels += resource->sharePixels;
            continue;
        }
        const bool isInHiddenWorld = isWorldHidden && resource->lastUsedFrame == _lastWorldFrame;
        if (resource->picturePixels > 0 && !isInHiddenWorld &&
            resource->lastUsedFrame < (stalestPicture ? stalestPicture->lastUsedFrame : _frame)) {
            stalestPicture = resource.get();
        }
    }
    // One a frame keeps up with the pace of painting.
    if (picturePixels > KeptPicturePixels && stalestPicture) {
        stalestPicture->Release();
    }
}

GpuResource* GpuStore::Find(const GpuLink& link) const {
    if (!link.resource || link.resource->store != this) {
        return nullptr;
    }
    link.resource->lastUsedFrame = _frame;
    return link.resource.get();
}

GpuResource& GpuStore::Create(const GpuLink& link) {
    link.resource = _resources.emplace_back(std::make_shared<GpuResource>());
    link.resource->store = this;
    link.resource->lastUsedFrame = _frame;
    return *link.resource;
}

void GpuStore::Upload(GpuResource& resource, const Image& image, GLint wrap) const {
    const Texels texels(image, std::max(image.width, 1), std::max(image.height, 1), 0);
    resource.region.texture = resource.texture.emplace();
    glBindTexture(GL_TEXTURE_2D, resource.region.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texels.width, texels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.values.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(minifyFilter, wrap);
}

GLuint GpuStore::GetDistanceField(const Texture& texture) {
    GpuResource* resource = Find(texture._gpu);
    if (!resource) {
        resource = &Create(texture._gpu);
        resource->region.texture = resource->texture.emplace();
        glBindTexture(GL_TEXTURE_2D, resource->region.texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.Width(), texture.Height());
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        texture._dirtyBegin = 0;
        texture._dirtyEnd = texture.Height();
    }
    if (const int rows = texture._dirtyEnd - texture._dirtyBegin; rows > 0) {
        glBindTexture(GL_TEXTURE_2D, resource->region.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture._dirtyBegin, texture.Width(), rows, GL_RED, GL_UNSIGNED_BYTE,
                        &texture._field[static_cast<std::size_t>(texture._dirtyBegin * texture.Width())]);
        texture._dirtyBegin = texture._dirtyEnd = 0;
    }
    return resource->region.texture;
}

} // namespace bw
