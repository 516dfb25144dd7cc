/*
 * Thins a point cloud to its extreme points, wraps those with Bullet and stores corners and face
 * planes about the middle of the bounding box. The constructor drives it: `OutermostPoints` picks
 * candidates, and `Wrap` replaces the hull's corners and planes. A result too flat to enclose a
 * volume is thickened and wrapped a second time.
 */
#include "engine/physics/ConvexHull.h"

#include "engine/Errors.h"
#include "engine/physics/BulletMath.h"

#include <LinearMath/btConvexHullComputer.h>

namespace bw {
namespace {

// Also keeps `halfSize` above zero, as `OutermostPoints` divides by it.
constexpr float LeastHalfThickness = 0.01F;
/// Corners are sought in the directions of a grid that reaches this many cells from its middle.
constexpr int GridReach = 2;

// Only the grid's surface is used: 125 - 27 = 98 directions, hence at most 98 distinct points.
// Dividing by `halfSize` searches as though the cloud were stretched to a cube, so a long, thin
// mesh keeps detail on its short sides too.
std::vector<Vec3> OutermostPoints(std::span<const Vec3> points, Vec3 halfSize) {
    std::vector<Vec3> found;
    for (int x = -GridReach; x <= GridReach; ++x) {
        for (int y = -GridReach; y <= GridReach; ++y) {
            for (int z = -GridReach; z <= GridReach; ++z) {
                if (std::max({std::abs(x), std::abs(y), std::abs(z)}) == GridReach) {
                    found.push_back(Farthest(points, Vec3(x, y, z) / halfSize));
                }
            }
        }
    }
    return found;
}

/// Twice the area of the face that `first` borders, along its outward normal.
Vec3 FaceNormal(const btConvexHullComputer::Edge& first, const std::vector<Vec3>& corners) {
    // Summed round a closed loop, the cross products do not depend on where the origin lies.
    Vec3 sum;
    const btConvexHullComputer::Edge* edge = &first;
    do {
        sum += glm::cross(corners[edge->getSourceVertex()], corners[edge->getTargetVertex()]);
        edge = edge->getNextEdgeOfFace();
    } while (edge != &first);
    return sum;
}

void Wrap(const std::vector<Vec3>& points, ConvexHull& hull) {
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    hull.corners.clear();
    hull.planes.clear();
    for (int i = 0; i < computer.vertices.size(); ++i) {
        // Takes the input point itself, in the order of Bullet's vertices, because the face edges
        // index into `corners`.
        hull.corners.push_back(points[computer.original_vertex_index[i]]);
    }
    for (int i = 0; i < computer.faces.size(); ++i) {
        const Vec3 normal = Normalized(FaceNormal(computer.edges[computer.faces[i]], hull.corners));
        // Faces without area have no direction and give no plane.
        if (normal != Vec3()) {
            // The farthest corner sets the offset, so that rounding leaves no corner noticeably in
            // front of the plane.
            hull.planes.push_back({normal, glm::dot(normal, Farthest(hull.corners, normal))});
        }
    }
}

} // namespace

ConvexHull::ConvexHull(std::span<const Vec3> points) {
    if (points.empty()) {
        throw GameError("a convex hull needs points");
    }
    Bounds bounds{points[0], points[0]};
    for (const Vec3& point : points) {
        bounds.Include(point);
    }
    center = bounds.Center();
    halfSize = glm::max(bounds.Size() * 0.5F, LeastHalfThickness);

    std::vector<Vec3> outermost = OutermostPoints(points, halfSize);
    for (Vec3& point : outermost) {
        point -= center;
    }
    Wrap(outermost, *this);
    // A closed solid has at least four faces. With fewer, each corner is doubled, 0.01 to either
    // side along the first face's normal, or along up when there is no face.
    if (planes.size() < 4) {
        const Vec3 depth = (planes.empty() ? Axis::Up : planes[0].normal) * LeastHalfThickness;
        outermost.clear();
        for (const Vec3& corner : corners) {
            outermost.insert(outermost.end(), {corner + depth, corner - depth});
        }
        Wrap(outermost, *this);
    }
    // Taking absolute values folds the eight octants together: with a half size of (1, 2, 3), the
    // corner (-1, 2, -3) becomes (1, 2, 3) and matches.
    isBox = corners.size() == 8 && std::ranges::all_of(corners, [this](Vec3 corner) {
                return glm::distance(glm::abs(corner), halfSize) < LeastHalfThickness;
            });
}

Vec3 Farthest(std::span<const Vec3> points, Vec3 direction) {
    Vec3 farthest = points[0];
    float greatest = glm::dot(farthest, direction);
    for (const Vec3& point : points) {
        if (const float reach = glm::dot(point, direction); reach > greatest) {
            greatest = reach;
            farthest = point;
        }
    }
    return farthest;
}

} // namespace bw
