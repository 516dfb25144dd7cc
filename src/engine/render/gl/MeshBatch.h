#pragma once

#include "engine/render/gl/MeshDraw.h"

namespace bw {

struct Device;

/// Draws any number of meshes in a bounded number of draw calls. Equal meshes are instanced; the groups with the most
/// vertices get a call each, and all the rest are moved into place on the CPU and drawn as one mesh per surface.
/// Blended meshes come last, in the order they were added. Its memory is kept from frame to frame.
class MeshBatch {
public:
    enum class Pass { Color, Shadow };

    MeshBatch();

    void Clear();
    /// Opaque instances of a mesh are drawn in rising order of `depth`, to save shading hidden pixels.
    void Add(const MeshDraw& draw, float depth = 0);
    bool Empty() const { return _items.empty(); }

    /// `instancedCalls` is how many groups may have a call to themselves.
    void Draw(Device& device, Pass pass, std::size_t instancedCalls);

private:
    struct Item {
        const GpuMesh* mesh;
        std::size_t surface;
        MeshInstance instance;
    };
    /// Neighbours in the sorted order that have the same surface and mesh.
    struct Group {
        const GpuMesh* mesh;
        std::size_t surface;
        std::size_t first;
        std::size_t count;
        bool merged = false;

        std::size_t VertexCount() const { return mesh->vertices.size() * count; }
    };

    void FormGroups();
    void ChooseMerged(std::size_t instancedCalls);
    void DrawMerged(Device& device, std::span<const Group> groups);
    void Merge(const GpuMesh& mesh, const MeshInstance& instance);
    void Apply(const Device& device, Pass pass, std::size_t index) const;

    std::vector<Surface> _surfaces;
    std::vector<Item> _items;
    std::vector<std::uint64_t> _keys;
    std::vector<MeshInstance> _instances;
    std::vector<Group> _groups;
    std::vector<Group*> _mergeable;
    std::vector<PackedVertex> _mergedVertices;
    std::vector<std::uint32_t> _mergedIndices;
    GlBuffer _instanceBuffer;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    GlVertexArray _mergedArray;
};

} // namespace bw
