#pragma once

#include "engine/render/gl/MeshBatch.h"
#include "engine/render/gl/QuadBuffer.h"

#include <deque>

namespace bw {

/// Records what is painted in order, back to front, joining neighbours into as few draw calls as it can, and then
/// draws it. Recording may paint sprites, so it is finished before any of the picture is drawn.
class PaintList final : public DrawList {
public:
    /// What the list leaves to the pass that owns it.
    class Owner {
    public:
        /// Culls the mesh, and hands it back to `AddBlended` if it is not opaque.
        virtual void AddLooseMesh(const MeshSource& source) = 0;

    protected:
        ~Owner() = default;
    };

    /// The overlay's list has no owner.
    explicit PaintList(Device& device, Owner* owner = nullptr) : _device(device), _owner(owner) {}

    void Begin(const View& view);
    /// What follows is painted without depth test or fog.
    void SetOnTop(bool onTop) { _onTop = onTop; }
    void AddBlended(const MeshDraw& draw);
    /// Whether an opaque quad covers the whole overlay. What was added before it has been dropped.
    bool HidesWorld() const { return _hidesWorld; }
    /// The overlay's opaque upright rectangles, in pixels: nothing under them shows.
    std::span<const Rect> Opaque() const { return _opaque; }
    /// The destination must be bound. `underOpaqueIsNearest` says that the depth under the opaque rectangles, less a
    /// margin, has been set to the nearest (and nowhere else is), as the world's pass does; what is drawn before the
    /// first of them is then left out there.
    void Draw(const Destination& destination, bool underOpaqueIsNearest = false);

    const View& GetView() const override { return _view; }
    void AddPolygon(const QuadStyle& style, std::span<const QuadVertex> corners) override;
    void AddMesh(const Mesh& mesh, const Material* material, const Mat4& matrix, const Color& color) override;
    void AddModel(const Transform& root, const Mat4& toScreen, const std::optional<Rect>& clip) override;

private:
    struct Step {
        enum class Kind { Quads, Meshes, Model };

        Kind kind;
        bool onTop;
        QuadRun quads;
        /// The shares of the screen that its quads cover: all of them, and those that read each texture.
        float area = 0;
        float spriteArea = 0;
        float glyphArea = 0;
        MeshBatch* meshes = nullptr;
        std::optional<Rect> clip;
        /// Around a model, in screen pixels.
        Rect box;
    };

    Step* LastStep(Step::Kind kind);
    static bool Join(Step& step, const Step& next);
    Step& AddMeshStep(Step::Kind kind);
    void DrawModel(const Step& step, const Destination& destination);

    Device& _device;
    Owner* _owner;
    View _view;
    bool _onTop = false;
    bool _hidesWorld = false;
    std::vector<Step> _steps;
    std::vector<Rect> _opaque;
    /// The step that holds the first of the opaque rectangles.
    std::size_t _firstOpaqueStep = std::numeric_limits<std::size_t>::max();
    QuadBuffer _quads;
    std::deque<MeshBatch> _batches;
    std::size_t _batchesUsed = 0;
};

} // namespace bw
