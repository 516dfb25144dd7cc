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
    void Draw();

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
        /// Holds a quad so large that the run's shader must not do more than that quad needs.
        bool large = false;
        MeshBatch* meshes = nullptr;
        std::optional<Rect> clip;
    };

    Step* LastStep(Step::Kind kind);
    static bool Join(Step& step, const QuadRun& run, bool large);
    Step& AddMeshStep(Step::Kind kind);
    void DrawModel(const Step& step);

    Device& _device;
    Owner* _owner;
    View _view;
    bool _onTop = false;
    std::vector<Step> _steps;
    QuadBuffer _quads;
    std::deque<MeshBatch> _batches;
    std::size_t _batchesUsed = 0;
};

} // namespace bw
