/*
 * Collects mesh draws for a frame and turns them into few GL calls. Add files each draw under a
 * 64-bit key, and Draw sorts the keys, gathers neighbours with equal mesh and surface into groups,
 * and picks which groups are instanced and which are merged on the CPU. It then walks the groups
 * one surface at a time, setting the state once, drawing the merged mesh and then the instanced
 * groups. Keys, items and surfaces refer to each other by index, so they are only cleared
 * together. Drawing leaves them in place, so one filled batch can serve several passes.
 */
#include "engine/render/gl/MeshBatch.h"

#include "engine/render/gl/Device.h"

#include <bit>

namespace bw {
namespace {

// A sort key holds, from the top: blended or not, shader, surface, footprint, mesh, depth, and the item's index.
constexpr unsigned IndexBits = 20;
// The fields below the blended bit take 61 bits, which leaves two for the shader, so its value
// must stay below 4.
constexpr unsigned DepthBits = 12;
constexpr unsigned MeshBits = 18;
constexpr unsigned FootprintBits = 5;
constexpr unsigned SurfaceBits = 6;
constexpr std::uint64_t BlendedKey = std::uint64_t{1} << 63U;
constexpr float DepthStepsPerUnit = 4;

constexpr std::uint64_t Mask(unsigned bits) {
    return (std::uint64_t{1} << bits) - 1;
}

/// Small things stand on large ones, so drawing them first saves shading the ground that they hide.
std::uint64_t FootprintClass(const GpuMesh& mesh) {
    // The cap keeps the cast in range and the class within its five bits: 1e9 has a bit width of
    // 30. An area of 100 gives class 7.
    constexpr float Largest = 1e9F;
    return std::bit_width(static_cast<std::uint32_t>(std::min(mesh.extents.x * mesh.extents.z, Largest)));
}

std::uint64_t OpaqueKey(const MeshDraw& draw, std::size_t surface, float depth) {
    // Quarter units: a depth of 2.6 becomes step 10. Negative depths share step 0, and all beyond
    // 1023.75 share step 4095.
    const float steps = std::clamp(depth * DepthStepsPerUnit, 0.0F, static_cast<float>(Mask(DepthBits)));
    auto key = static_cast<std::uint64_t>(draw.surface.shader);
    // Surface index and mesh id may wrap here. That can only split groups, never mix them, since
    // FormGroups compares the items themselves.
    key = key << SurfaceBits | (surface & Mask(SurfaceBits));
    key = key << FootprintBits | FootprintClass(*draw.mesh);
    key = key << MeshBits | (draw.mesh->id & Mask(MeshBits));
    key = key << DepthBits | static_cast<std::uint64_t>(steps);
    return key << IndexBits;
}

Pixel ToPixel(const Vec4& color) {
    return Pixel::From({color.r, color.g, color.b, color.a});
}

} // namespace

MeshBatch::MeshBatch() {
    // The vertex array remembers which buffer its attributes read from, so the vertex buffer must
    // be bound before they are pointed. Rows and tint get constant values in DrawMerged instead.
    glBindVertexArray(_mergedArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    PackedVertex::PointAttributes();
    PointAttribute(EmissionAttribute, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, emission));
}

// Items hold bare mesh pointers that the store invalidates when a frame begins, so a batch must be
// cleared and filled anew by then.
void MeshBatch::Clear() {
    _surfaces.clear();
    _items.clear();
    _keys.clear();
}

void MeshBatch::Add(const MeshDraw& draw, float depth) {
    const auto surface = static_cast<std::size_t>(std::ranges::find(_surfaces, draw.surface) - _surfaces.begin());
    if (surface == _surfaces.size()) {
        _surfaces.push_back(draw.surface);
    }
    // A blended key is just the top bit and the index, so these sort after opaque ones and in the
    // order added. The index must fit in IndexBits, or it would spill into the depth.
    _keys.push_back((draw.surface.blended ? BlendedKey : OpaqueKey(draw, surface, depth)) | _items.size());
    _items.push_back({draw.mesh, surface, draw.instance});
}

void MeshBatch::Draw(Device& device, Pass pass, std::size_t instancedCalls) {
    if (Empty()) {
        return;
    }
    FormGroups();
    ChooseMerged(instancedCalls);
    StreamBuffer(GL_ARRAY_BUFFER, _instanceBuffer, _instances);

    for (auto group = _groups.begin(); group != _groups.end();) {
        const std::size_t surface = group->surface;
        const auto end = std::find_if(group, _groups.end(), [&](const Group& g) { return g.surface != surface; });
        Apply(device, pass, surface);
        // Merged groups are never blended, so drawing them ahead of the surface's other groups
        // can't upset the blending order.
        DrawMerged(device, {group, end});
        for (; group != end; ++group) {
            if (group->merged) {
                continue;
            }
            if (pass == Pass::Shadow && group->mesh->caster) {
                group->mesh->caster->Draw(_instanceBuffer, group->first, group->count);
            } else {
                group->mesh->Draw(_instanceBuffer, group->first, group->count);
            }
            device.CountDraw(group->mesh->indexCount * group->count);
        }
    }
}

// Items of meshes A, B, A on one opaque surface become instances A, A, B and two groups. Blended
// ones stay A, B, A in three groups, as only neighbours join.
void MeshBatch::FormGroups() {
    std::ranges::sort(_keys);
    _instances.clear();
    _groups.clear();
    for (const std::uint64_t key : _keys) {
        const Item& item = _items[key & Mask(IndexBits)];
        if (_groups.empty() || _groups.back().mesh != item.mesh || _groups.back().surface != item.surface) {
            _groups.push_back({item.mesh, item.surface, _instances.size(), 0});
        }
        ++_groups.back().count;
        _instances.push_back(item.instance);
    }
}

// Groups that can't be merged are drawn by themselves and don't count against `instancedCalls`.
void MeshBatch::ChooseMerged(std::size_t instancedCalls) {
    _mergeable.clear();
    for (Group& group : _groups) {
        // Blended meshes must keep their order, and the fill shader needs the mesh's own coordinates.
        const Surface& surface = _surfaces[group.surface];
        if (!surface.blended && surface.shader != MeshShader::Fill && !group.mesh->vertices.empty()) {
            _mergeable.push_back(&group);
        }
    }
    // Also keeps `firstMerged` below from passing the end.
    if (_mergeable.size() <= instancedCalls) {
        return;
    }
    const auto firstMerged = _mergeable.begin() + static_cast<std::ptrdiff_t>(instancedCalls);
    // A partial sort is enough, as only the split matters. With two calls and vertex counts 900,
    // 50, 400 and 10, the groups of 900 and 400 keep their own call and the others are merged.
    std::ranges::nth_element(_mergeable, firstMerged, std::greater(), &Group::VertexCount);
    std::for_each(firstMerged, _mergeable.end(), [](Group* group) { group->merged = true; });
}

void MeshBatch::DrawMerged(Device& device, std::span<const Group> groups) {
    _mergedVertices.clear();
    _mergedIndices.clear();
    for (const Group& group : groups) {
        for (std::size_t i = 0; group.merged && i < group.count; ++i) {
            Merge(*group.mesh, _instances[group.first + i]);
        }
    }
    if (_mergedIndices.empty()) {
        return;
    }

    // The index buffer binding belongs to the vertex array, so the array is bound before the
    // indices are streamed.
    glBindVertexArray(_mergedArray);
    StreamBuffer(GL_ARRAY_BUFFER, _vertexBuffer, _mergedVertices);
    StreamBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _mergedIndices);
    // Merge has already applied place and tint, so the shader gets an identity matrix and white.
    // These values are context state, not part of the vertex array, so they are set for each draw.
    glVertexAttrib4f(RowAttribute, 1, 0, 0, 0);
    glVertexAttrib4f(RowAttribute + 1, 0, 1, 0, 0);
    glVertexAttrib4f(RowAttribute + 2, 0, 0, 1, 0);
    glVertexAttrib4f(TintAttribute, 1, 1, 1, 1);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_mergedIndices.size()), GL_UNSIGNED_INT, nullptr);
    device.CountDraw(_mergedIndices.size());
}

void MeshBatch::Merge(const GpuMesh& mesh, const MeshInstance& instance) {
    const std::size_t base = _mergedVertices.size();
    const std::size_t firstIndex = _mergedIndices.size();
    _mergedVertices.insert(_mergedVertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    _mergedIndices.insert(_mergedIndices.end(), mesh.indices.begin(), mesh.indices.end());
    for (std::uint32_t& index : std::span(_mergedIndices).subspan(firstIndex)) {
        // Indices count from the mesh's own first vertex: with 100 vertices already merged, index
        // 3 becomes 103.
        index += static_cast<std::uint32_t>(base);
    }

    const glm::mat4x3 matrix = glm::transpose(glm::mat3x4(instance.rows[0], instance.rows[1], instance.rows[2]));
    glm::mat3 normalMatrix(matrix);
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing an axis by its squared length inverts its scale but keeps its direction, as
        // normals need without shear: an axis of length 2 becomes 2 / 4 = 0.5. The lower bound
        // avoids dividing by zero when an axis is squashed flat.
        normalMatrix[axis] /= std::max(glm::dot(matrix[axis], matrix[axis]), std::numeric_limits<float>::min());
    }
    const bool tinted = instance.tint != Vec4(1);
    const Pixel emission = ToPixel(instance.emission);
    for (PackedVertex& vertex : std::span(_mergedVertices).subspan(base)) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = normalMatrix * vertex.normal;
        vertex.emission = emission;
        if (tinted) {
            vertex.color = ToPixel(ToVec4(vertex.color.ToColor()) * instance.tint);
        }
    }
}

void MeshBatch::Apply(const Device& device, Pass pass, std::size_t index) const {
    const Surface& surface = _surfaces[index];
    SetEnabled(GL_CULL_FACE, surface.cull != GL_NONE);
    glCullFace(surface.cull == GL_FRONT ? GL_FRONT : GL_BACK);
    SetEnabled(GL_BLEND, surface.blended);
    // Blended surfaces are still tested against the depth of opaque ones, but don't hide what is
    // drawn behind them later.
    glDepthMask(surface.blended ? GL_FALSE : GL_TRUE);
    if (pass == Pass::Shadow) {
        device.shaders->UseShadow();
        return;
    }
    device.shaders->UseMesh(surface.shader, surface.shadows, surface.values);
    BindTexture(ColorUnit, surface.texture);
}

} // namespace bw
