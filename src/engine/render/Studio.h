#pragma once

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace bw {

class Transform;

/// A mesh placed for a picture. `material` may be null.
struct StudioMesh {
    MeshPtr mesh;
    Mat4 matrix{1};
    MaterialPtr material;
    Color color{1, 1, 1, 1};
};

/// A picture of these meshes alone, with smooth edges on a transparent ground, in a light that comes over the viewer's
/// shoulder. The view's aspect is taken from the size. May be called while a sprite is being painted. In a game that
/// does not draw, the image is blank.
Image RenderPicture(std::span<const StudioMesh> meshes, const View& view, int width, int height);

} // namespace bw
