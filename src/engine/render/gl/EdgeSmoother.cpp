/*
 * Copies the affected part of the picture into a texture of its own, then draws it back through
 * the smoothing shader. The copy is needed because a draw cannot reliably sample the image it is
 * writing to.
 */
#include "engine/render/gl/EdgeSmoother.h"

#include "engine/render/gl/Device.h"

namespace bw {

void EdgeSmoother::Apply(Device& device, const Destination& destination, const Rect& area) {
    const Vec2Int size(destination.width, destination.height);
    const Vec2Int low = glm::clamp(glm::floor(area.min), Vec2(0), Vec2(size));
    const Vec2Int high = glm::clamp(glm::ceil(area.max), Vec2(0), Vec2(size));
    if (low.x >= high.x || low.y >= high.y) {
        return;
    }
    if (!_copy || !_copy->Matches(size.x, size.y, 1)) {
        _copy.emplace(size.x, size.y, 1);
    }
    // The copy takes in the neighbours that the shader reads: columns 10 to 20 need 7 to 23, cut
    // off at the picture's edges.
    const Vec2Int from = glm::max(low - Reach, 0);
    const Vec2Int to = glm::min(high + Reach, size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, destination.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _copy->GetDestination().framebuffer);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    destination.Bind();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    // The scissor confines the draw to the area. Blending, culling and depth testing are still off
    // on return, so a later draw that needs them must enable them.
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    device.shaders->UseSmoothing(1.0F / Vec2(size));
    BindTexture(ColorUnit, _copy->ColorTexture());
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
    device.CountDraw(3);
}

} // namespace bw
