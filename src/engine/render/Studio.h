#pragma once

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <functional>
#include <span>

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
/// The same in two steps, so that the work can be spread over frames: this draws the picture, and what it returns
/// reads it back, by when the drawing has most likely finished.
std::function<Image()> StartPicture(std::span<const StudioMesh> meshes, const View& view, int width, int height);

} // namespace bw
