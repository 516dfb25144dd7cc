#include "engine/render/Renderer.h"

#include "engine/Errors.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderScene.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/scene/Scenes.h"

#include <chrono>
#include <ctime>

namespace bw {
namespace {

/// How far, in pixels, models in the overlay may reach out of the screen and into it.
constexpr float OverlayDepth = 8000;
constexpr Color NoCameraColor{0, 0, 0, 1};
/// A frame that starts sooner than this after the last one shows that there is time over for painting ahead.
constexpr std::chrono::milliseconds PaintAheadWithin{20};
/// So does one after a frame whose drawing kept this thread busy for less than this. On a busy machine every frame
/// comes late, but a light one still has room for a little painting; heavy ones, such as a mission's full of figures,
/// keep theirs.
constexpr double LightFrameMilliseconds = 8;

/// The processor time of the calling thread, which other work on the machine changes far less than the clock.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

bool IsSoftware(std::string_view driver) {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* name) { return driver.find(name) != std::string_view::npos; });
}

Stage StageFor(const Camera& camera, const Vec2& pixels) {
    Stage stage{.view = camera.GetView(pixels), .toSun = Euler(DefaultSunEuler) * -Axis::Forward};
    if (const auto& lights = Use<RenderScene>().lights; !lights.empty()) {
        stage.lighting = *lights.back();
        stage.toSun = -lights.back()->transform.Forward();
    }
    if (const Atmosphere* atmosphere = Atmosphere::Current()) {
        stage.sky = static_cast<const Sky&>(*atmosphere);
    }

    if (camera.clearMode == ClearMode::Sky) {
        stage.sky = stage.sky.value_or(Sky{});
        stage.background = stage.sky->horizonColor;
        // Below the horizon the sky is just the background.
        stage.drawSky = std::ranges::any_of(std::array<Vec2, 4>{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
                                            [&](Vec2 at) { return stage.view.ViewportToRay(at).direction.y > 0; });
    } else if (camera.clearMode == ClearMode::SolidColor) {
        stage.background = camera.backgroundColor;
    }
    return stage;
}

View OverlayView(const Vec2& pixels) {
    const Lens lens{
        .nearClip = -OverlayDepth, .farClip = OverlayDepth, .orthographic = true, .orthographicSize = pixels.y / 2};
    return {.position = Vec3(pixels / 2.0F, 0), .lens = lens, .aspect = pixels.x / pixels.y};
}

Vec2Int ScreenPixels() {
    return glm::max(Vec2Int(Screen::Size()), 1);
}

} // namespace

struct Renderer::State {
    Device device;
    ScenePass cameraPass{device};
    /// Apart from the cameras' pass, since sprites are painted while that one is being filled.
    ScenePass picturePass{device};
    PaintList overlay{device};
    Rehearsal rehearsal{device};
    std::optional<RenderTarget> screenTarget;
    std::vector<Camera*> cameras;
    bool windowHasDepth = false;
    bool hasShownAFrame = false;
    std::optional<std::chrono::steady_clock::time_point> lastPacedFrame;
    /// How long the last paced frame kept this thread busy.
    double lastFrameThreadMilliseconds = 0;
    /// The count of scene loads at the last paced frame.
    int lastLoadCount = 0;

    const RenderTarget& ScreenTarget();
    void DrawFrame(const Destination& screen, bool isPaced);
    void DrawTargetTextures();
    /// Whether a camera drew on the screen, leaving the nearest depth under the overlay's opaque rectangles.
    bool DrawWorld(const Destination& screen);
    void DrawCamera(const Camera& camera, const Destination& destination, bool smoothEdges = false,
                    std::span<const Rect> hidden = {});
};

const RenderTarget& Renderer::State::ScreenTarget() {
    const Vec2Int size = ScreenPixels();
    if (!screenTarget || !screenTarget->Matches(size.x, size.y, device.quality.samples)) {
        screenTarget.emplace(size.x, size.y, device.quality.samples);
    }
    return *screenTarget;
}

void Renderer::State::DrawFrame(const Destination& screen, bool isPaced) {
    // Drawing alone looks at the clock: what is painted ahead looks the same whenever it is painted.
    const auto now = std::chrono::steady_clock::now();
    const double threadStart = ThreadMilliseconds();
    const bool hasTimeOver =
        isPaced && lastPacedFrame &&
        (now - *lastPacedFrame < PaintAheadWithin || lastFrameThreadMilliseconds < LightFrameMilliseconds);
    if (isPaced) {
        lastPacedFrame = now;
    }
    const int loads = Use<Scenes>().LoadCount();
    const bool isFirstOfScene = isPaced && std::exchange(lastLoadCount, loads) != loads;
    device.stats = {};
    // Before the store makes room, which may let go what was painted long before it is expected to show.
    device.store.KeepUntilShown(Use<RenderScene>().ExpectedSoon());
    device.store.BeginFrame(isPaced);

    // An insertion sort keeps equals in the order of enabling and, unlike std::stable_sort, allocates nothing.
    cameras.clear();
    for (Camera* camera : Use<RenderScene>().cameras) {
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
    }
    DrawTargetTextures();

    const Vec2 pixels(screen.width, screen.height);
    const Stage stage = Stage::Studio(OverlayView(pixels));
    overlay.Begin(stage.view);
    overlay.SetOnTop(true);
    Use<RenderScene>().OnDrawOverlay(overlay);
    bool underOpaqueIsNearest = false;
    if (!overlay.HidesWorld()) {
        underOpaqueIsNearest = DrawWorld(screen);
        device.store.NoteWorldDrawn();
    } else if (isPaced && hasShownAFrame && !rehearsal.IsOver()) {
        rehearsal.Step(screen);
    }
    hasShownAFrame = true;
    device.shaders->SetFrame(stage.Uniforms(pixels));
    screen.Bind();
    overlay.Draw(screen, underOpaqueIsNearest);
    device.store.KeepForGood(Use<RenderScene>().ExpectedForGood());
    if (isFirstOfScene) {
        device.store.PaintSoonInLoad(Use<RenderScene>().ExpectedSoon());
    }
    if (hasTimeOver) {
        device.store.PaintAhead(Use<RenderScene>().ExpectedSprites(), Use<RenderScene>().ExpectedSoon());
    }
    if (isPaced) {
        lastFrameThreadMilliseconds = ThreadMilliseconds() - threadStart;
    }
}

void Renderer::State::DrawTargetTextures() {
    for (const Camera* camera : cameras) {
        const TexturePtr& texture = camera->targetTexture;
        if (const RenderTarget* target = texture ? device.store.Target(*texture, device.quality.samples) : nullptr) {
            DrawCamera(*camera, target->GetDestination());
            target->Resolve();
        }
    }
}

bool Renderer::State::DrawWorld(const Destination& screen) {
    if (const Camera* first = Camera::Main(); !first || first->clearMode == ClearMode::DepthOnly) {
        screen.Bind();
        glClearColor(NoCameraColor.r, NoCameraColor.g, NoCameraColor.b, NoCameraColor.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    bool drewOnScreen = false;
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) {
            DrawCamera(*camera, screen, device.quality.smoothEdges && camera->clearMode != ClearMode::DepthOnly,
                       overlay.Opaque());
            drewOnScreen = true;
        }
    }
    return drewOnScreen;
}

void Renderer::State::DrawCamera(const Camera& camera, const Destination& destination, bool smoothEdges,
                                 std::span<const Rect> hidden) {
    const Vec2 pixels(destination.width, destination.height);
    cameraPass.Begin(StageFor(camera, pixels), pixels, hidden);
    cameraPass.AddScene(Use<RenderScene>(), camera.cullingMask);
    cameraPass.Draw(destination, smoothEdges);
}

Renderer::Renderer() {
    const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!driver) {
        throw StartupError("cannot draw without an OpenGL ES 3.0 context");
    }
    GLint depthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);

    _state = std::make_unique<State>();
    _state->windowHasDepth = depthBits >= 24;
    SetQuality(IsSoftware(driver) ? RenderQuality::Software() : RenderQuality::Best());

    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    if (Quality().samples == 1 && _state->windowHasDepth) {
        const Vec2Int size = ScreenPixels();
        _state->DrawFrame({0, size.x, size.y}, true);
        return;
    }
    const RenderTarget& target = _state->ScreenTarget();
    _state->DrawFrame(target.GetDestination(), true);
    target.CopyToWindow();
}

void Renderer::Finish() {
    glFinish();
}

Image Renderer::Capture() {
    const RenderTarget& target = _state->ScreenTarget();
    _state->DrawFrame(target.GetDestination(), false);
    return target.Read();
}

Image Renderer::Capture(const Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const RenderTarget target(width, height, PictureSamples);
    _state->device.store.BeginFrame(false);
    _state->DrawCamera(camera, target.GetDestination());
    return target.Read();
}

Image Renderer::Picture(std::span<const StudioMesh> meshes, const View& view, int width, int height) {
    return StartPicture(meshes, view, width, height)();
}

std::function<Image()> Renderer::StartPicture(std::span<const StudioMesh> meshes, const View& view, int width,
                                              int height) {
    if (width <= 0 || height <= 0) {
        return [] { return Image(); };
    }
    const Vec2 pixels(width, height);
    Stage stage = Stage::Studio(view);
    stage.view.aspect = pixels.x / pixels.y;
    stage.background = Color{0, 0, 0, 0};

    // A picture is made once, so it is not counted as the work of the frame that first shows it.
    const FrameStats stats = _state->device.stats;
    auto target = std::make_shared<const RenderTarget>(width, height, PictureSamples);
    _state->picturePass.Begin(stage, pixels);
    for (const StudioMesh& part : meshes) {
        if (part.mesh) {
            _state->picturePass.Add({*part.mesh, part.material.get(), part.matrix, part.color});
        }
    }
    _state->picturePass.Draw(target->GetDestination());
    _state->device.stats = stats;
    return [target] { return target->Read(); };
}

const RenderQuality& Renderer::Quality() const {
    return _state->device.quality;
}

void Renderer::SetQuality(const RenderQuality& quality) {
    Device& device = _state->device;
    if (!device.shaders || quality.fineFiltering != device.quality.fineFiltering) {
        device.shaders = std::make_unique<Shaders>(quality.fineFiltering);
    }
    device.store.minifyFilter = quality.fineFiltering ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    device.quality = quality;
}

const FrameStats& Renderer::Stats() const {
    return _state->device.stats;
}

} // namespace bw
