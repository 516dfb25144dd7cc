/*
 * Draws the pieces of a figure, each in the space of its joint with the joint at the origin.
 * `PaintFigurePart` chooses the painter; the person sets build and face, while the outfit sets
 * colours and adds optional painters of its own. Left joints are mapped to their right twins, so
 * both sides share one drawing and one cached mesh. `FigurePartMesh` serves figures that move, and
 * `PaintPosed` places the same pieces along a solved pose for a still model.
 */
#include "content/art/figure/FigureParts.h"

#include <string>

#include "content/art/Models.h"
#include "content/art/figure/Tailoring.h"

namespace bw {
namespace {

using enum FigureJoint;
using namespace Palette;
using namespace Tailoring;

/// A figure part's coarse twin keeps seven sides on the ball of the head and five on most other round shapes, so it
/// passes for the full part at a larger size than the twins of smaller things, such as a bullet's square one.
constexpr float FigureCoarseShare = 0.06F;
/// Figures of more sides are seen close by, as the soldier on the lobby's stand is, so they get no middle twin and
/// keep all their sides down to the size of their coarse one.
constexpr int CrowdSides = 12;

// Outfits and persons may leave a painter null, which adds nothing.
void Apply(MeshBuilder& m, PartPainter painter) {
    if (painter != nullptr) {
        m.At({}, [&] { painter(m); });
    }
}

void PaintEye(MeshBuilder& m, const Person& person) {
    // White, iris and glint are stacked outward, with their fronts at 0.05, 0.075 and 0.085, so
    // that none is buried in the one beneath.
    OnFace(m, {0.33F, -0.02F}, [&] {
        m.Paint(Snow).Ellipsoid({}, {0.18F, 0.2F, 0.05F});
        m.Metal(Ink, 0.3F).Ellipsoid({-0.025F, -0.005F, 0.025F}, {0.115F, 0.145F, 0.05F});
        m.Sides(6).Glow(Snow).Ellipsoid({0.005F, 0.055F, 0.065F}, {0.04F, 0.04F, 0.02F});
        m.At({0, person.smiles ? 0.25F : 0.19F, 0.01F}, {-10, 0, person.scowl}, [&] {
            m.Paint(person.hair).Capsule({-0.16F, 0, 0}, {0.16F, 0, 0}, 0.06F, 0.045F);
        });
    });
}

void PaintMouth(MeshBuilder& m, bool smiles) {
    // The line is a parabola in x. A smile's corners at 0.25 lie at about -0.34, above its middle
    // at -0.45; otherwise they drop to about -0.49 from -0.4.
    const float bow = smiles ? 1.7F : -1.5F;
    const float middle = smiles ? -0.45F : -0.4F;
    std::vector<Vec3> line;
    for (const float x : {-0.25F, -0.17F, -0.06F, 0.06F, 0.17F, 0.25F}) {
        line.push_back(FacePoint({x, middle + bow * x * x}));
    }
    m.Sides(5).Paint(Color::Hex(0x7A2A35)).Pipe(line, 0.035F);
}

void PaintFace(MeshBuilder& m, const Person& person) {
    // Keeps the red of the skin and lowers green and blue, so cheeks and nose suit any skin
    // colour.
    const Color flushed = person.skin * Color(1, 0.86F, 0.8F, 1);
    // Multiplies before dividing, as these are whole numbers: 12 sides give 36 / 5 = 7, while 3 /
    // 5 alone would be 0. The nose and mouth lie on the middle line and stay outside the
    // mirroring.
    m.Sides(person.sides * 3 / 5).MirrorX([&] {
        PaintEye(m, person);
        m.Paint(flushed).Ellipsoid({0.88F, -0.08F, 0.02F}, {0.11F, 0.18F, 0.14F});
    });
    m.Paint(flushed).Ellipsoid({0, -0.19F, 0.82F}, {0.13F, 0.11F, 0.12F});
    PaintMouth(m, person.smiles);
}

void PaintHead(MeshBuilder& m, const Person& person, const Outfit& outfit) {
    // The neck is drawn outside the scaled block, so `headSize` leaves it alone. The head's centre
    // rises with its size, which keeps a big head from sinking into the neck.
    m.Paint(person.skin).Cylinder({0, -0.1F, 0}, 0.3F, 0.3F);
    m.At({0, Skeleton::HeadRise * person.headSize, 0}, {}, Vec3(person.headSize), [&] {
        m.Sides(person.sides * 7 / 5).Ellipsoid({}, HeadRadii);
        Hair(m.Paint(person.hair));
        Apply(m, outfit.hat);
        PaintFace(m, person);
        // Sets the person's own side count again after the lower ones used for the face.
        Apply(m.Sides(person.sides), person.features);
    });
}

void PaintChest(MeshBuilder& m, const Person& person, const Outfit& outfit) {
    // Bulk widens the chest sideways and in depth but not in height, so the joints above still
    // fit.
    m.At({}, {}, {person.bulk, 1, person.bulk}, [&] {
        Wrap(m.Metal(outfit.jacket, outfit.gloss), -0.15F, 1.3F, 0);
        Apply(m, outfit.chest);
        Apply(m, person.pack);
    });
}

void PaintArm(MeshBuilder& m, const Person& person, const Outfit& outfit) {
    m.Metal(outfit.bareArms ? person.skin : outfit.jacket, outfit.gloss);
    // Bulk thickens the limb but leaves its length alone, since the forearm hangs at a fixed
    // distance.
    m.Capsule({}, {0, -Skeleton::UpperArm, 0}, 0.3F * person.bulk, 0.24F * person.bulk);
    m.At({}, {}, Vec3(person.bulk), [&] { Apply(m, outfit.shoulder); });
}

void PaintForearm(MeshBuilder& m, const Person& person, const Outfit& outfit) {
    const float bulk = person.bulk;
    // The sleeve stops short of the hand's centre by the hand's own half width, 0.26 times the
    // bulk, so the cuff moves up as the hand grows.
    const float wrist = -Skeleton::Forearm + 0.26F * bulk;
    m.Metal(outfit.bareArms ? person.skin : outfit.jacket, outfit.gloss).Tube({}, {0, wrist, 0}, 0.235F * bulk);
    m.Paint(outfit.trim).Disc({0, wrist + 0.03F, 0}, Axis::Y, 0.275F * bulk, 0.15F * bulk);
    // A glove colour with an alpha of 0 means bare hands.
    m.Paint(outfit.gloves.a > 0 ? outfit.gloves : person.skin);
    m.At({0, -Skeleton::Forearm, 0}, {}, Vec3(bulk), [&] {
        m.Ellipsoid({}, {0.26F, 0.29F, 0.28F});
        m.Sides(person.sides * 3 / 5).Ellipsoid({0, 0.02F, 0.24F}, {0.11F, 0.16F, 0.12F});
    });
}

void PaintHips(MeshBuilder& m, const Outfit& outfit) {
    m.At({}, {}, {1, 1, 0.8F}, [&] {
        m.Metal(outfit.trousers, outfit.gloss).Lathe({}, Axis::Y, {{0.3F, -0.36F}, {0.6F, -0.22F}, {0.69F, 0.1F}});
        m.Paint(outfit.trim).Disc({0, 0.16F, 0}, Axis::Y, 0.74F, 0.22F);
    });
    // Drawn outside the flattened block: the belt's radius of 0.74 times 0.8 is about 0.59, which
    // is where the buckle has to sit.
    m.Metal(Brass).Box({0, 0.16F, 0.59F}, {0.34F, 0.27F, 0.1F}, 0.04F);
    Apply(m, outfit.hips);
}

void PaintShin(MeshBuilder& m, const Person& person, const Outfit& outfit) {
    m.Metal(outfit.bareShins ? person.skin : outfit.trousers, outfit.gloss).Tube({}, {0, -0.4F, 0}, 0.27F, 0.25F);
    // The boot starts 0.1 above the end of the trouser leg and is wider, so no gap shows between
    // them.
    m.Metal(outfit.boots, outfit.gloss).Tube({0, -0.3F, 0}, {0, -Skeleton::Shin - 0.05F, 0}, 0.3F, 0.27F);
    m.Paint(outfit.trim).Disc({0, -0.3F, 0}, Axis::Y, 0.325F, 0.11F);
    Apply(m, outfit.knee);
}

void PaintFoot(MeshBuilder& m, const Outfit& outfit) {
    const float sole = -Skeleton::AnkleHeight;
    m.Metal(outfit.boots, outfit.gloss + 0.2F).Dome({0, sole + 0.1F, 0.15F}, {0.34F, 0.42F, 0.53F});
    // The unit cylinder is stretched to an oval slightly larger than the boot above, so the sole's
    // rim stands out.
    m.At({0, sole, 0.15F}, {}, {0.36F, 1, 0.55F}, [&] { m.Paint(Charcoal).Cylinder({}, 1, 0.11F); });
    Apply(m, outfit.foot);
}

// The twin's mesh is reused without mirroring, so a lopsided detail on a limb would face the same
// way on both sides.
FigureJoint RightTwin(FigureJoint joint) {
    switch (joint) {
    case LeftArm:
        return RightArm;
    case LeftForearm:
        return RightForearm;
    case LeftThigh:
        return RightThigh;
    case LeftShin:
        return RightShin;
    case LeftFoot:
        return RightFoot;
    default:
        return joint;
    }
}

} // namespace

std::optional<OutfitSlot> SlotOf(FigureJoint joint) {
    switch (RightTwin(joint)) {
    case Spine:
    case Grip:
        return std::nullopt;
    case Head:
        return OutfitSlot::Head;
    case Chest:
    case RightArm:
    case RightForearm:
        return OutfitSlot::Body;
    // Takes in hips, thighs, shins and feet, and would take in a newly added joint too.
    default:
        return OutfitSlot::Legs;
    }
}

Vec3 JointOffset(const Person& person, FigureJoint joint) {
    // Moves just the shoulders outward, in step with the widened chest: a bulk of 1.2 sets them
    // 20% farther apart.
    const float spread = RightTwin(joint) == RightArm ? person.bulk : 1;
    return Skeleton::BoneOf(joint).offset * Vec3(spread, 1, 1);
}

void PaintFigurePart(MeshBuilder& m, const Person& person, const Outfit& outfit, FigureJoint joint) {
    // The hips follow three quarters of the bulk: 1.2 gives a waist of 1.15.
    const float waist = std::lerp(1.0F, person.bulk, 0.75F);
    m.Sides(person.sides);
    switch (RightTwin(joint)) {
    case Head:
        PaintHead(m, person, outfit);
        break;
    case Chest:
        PaintChest(m, person, outfit);
        break;
    case RightArm:
        PaintArm(m, person, outfit);
        break;
    case RightForearm:
        PaintForearm(m, person, outfit);
        break;
    case Hips:
        m.At({}, {}, {waist, 1, waist}, [&] { PaintHips(m, outfit); });
        break;
    case RightThigh:
        m.Metal(outfit.trousers, outfit.gloss).Capsule({}, {0, -Skeleton::Thigh, 0}, 0.34F, 0.29F);
        break;
    case RightShin:
        PaintShin(m, person, outfit);
        break;
    case RightFoot:
        PaintFoot(m, outfit);
        break;
    default:
        break;
    }
}

MeshPtr FigurePartMesh(const Person& person, const Outfit& outfit, FigureJoint joint) {
    // Identifies the look by the two ids alone, so persons or outfits that differ in any painted
    // detail need different ids, or they would share a mesh.
    const std::string key = "figure/" + std::string(person.id) + "/" + std::string(outfit.id) + "/" +
                            Skeleton::BoneOf(RightTwin(joint)).name;
    return CachedMeshWithCoarse(
        key, [&](MeshBuilder& m) { PaintFigurePart(m, person, outfit, joint); }, FigureCoarseShare,
        person.sides <= CrowdSides);
}

void PaintPosed(MeshBuilder& m, const Person& person, const FigurePose& pose,
                const std::function<void(FigureJoint)>& paint) {
    Skeleton::PerJoint<Quat> turns = SolvePose(pose);
    Skeleton::PerJoint<Vec3> places{};
    // Turns the parent-relative rotations into model space in place, so a parent has to come
    // before its children: each child reads its parent's finished turn and place.
    for (const FigureJoint joint : Skeleton::Joints) {
        if (const auto parent = Skeleton::BoneOf(joint).parent) {
            places[joint] = places[*parent] + turns[*parent] * JointOffset(person, joint);
            turns[joint] = turns[*parent] * turns[joint];
        } else {
            // The joint without a parent carries the pose's shift of the hips, as the baked
            // position track does.
            places[joint] = JointOffset(person, joint) + pose.hips;
        }
        m.At(places[joint], EulerAngles(turns[joint]), [&] { paint(joint); });
    }
}

void PaintFigure(MeshBuilder& m, const FigureStyle& style, const FigurePose& pose) {
    PaintPosed(m, style.person, pose,
               [&](FigureJoint joint) { PaintFigurePart(m, style.person, style.outfit, joint); });
}

} // namespace bw
