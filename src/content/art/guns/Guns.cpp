/*
 * Turns a gun id into scene objects, muzzle positions and pictures. A shared rack loads all the
 * designs once and keeps the two id lists. A request goes through `ModelOf`, which uses a recent
 * model or has `MakeModel` assemble the design, scale it, move its origin and build one or two
 * meshes. The build functions then hang those meshes and a muzzle point on an object, and the
 * picture is taken of an object built the same way. Hand-held and level-end guns differ only in
 * scale, origin and widening, decided by whether the id is in the soldier list.
 */
#include "content/art/guns/Guns.h"

#include "content/art/Models.h"
#include "content/art/Pictures.h"
#include "content/art/guns/GunDesign.h"
#include "engine/Errors.h"
#include "engine/scene/Recent.h"
#include "engine/storage/DataNode.h"

namespace bw {

namespace {

constexpr float HandScale = 0.58f;
/// Level-end guns are scaled towards one length, so that a pistol is no let-down after a rifle.
constexpr float LevelEndLength = 5;
constexpr float MinLevelEndScale = 0.9f;
constexpr float MaxLevelEndScale = 1.3f;
/// They are driven from behind, where a slim body would be a mere stick.
constexpr float MinLevelEndHalfWidth = 0.44f;
constexpr float PaintTileSize = 2;

// Both files fill the one map, so an id must be unique across the two, while each list keeps the
// keys of its own file.
struct GunRack final : Service {
    std::map<std::string, GunDesign, std::less<>> designs;
    std::vector<std::string> levelEndIds;
    std::vector<std::string> soldierIds;

    GunRack() {
        const DataNode finishes = LoadData("weapons/finishes");
        levelEndIds = Load(LoadData("weapons/level_end"), finishes);
        soldierIds = Load(LoadData("weapons/soldier"), finishes);
    }

    std::vector<std::string> Load(const DataNode& file, const DataNode& finishes) {
        std::vector<std::string> ids = file.Keys();
        for (const std::string& id : ids) {
            // `emplace` leaves an existing entry alone and reports false. As the level-end file is
            // loaded first, an id that stands in both is reported against the soldier file.
            if (!designs.emplace(id, GunDesign::Read(file.Table(id), finishes)).second) {
                file.Fail(id, "an id that no other gun has");
            }
        }
        return ids;
    }
};

struct GunModel {
    MeshPtr body;
    /// Null unless the gun is rotary; its origin is `bore`.
    MeshPtr barrels;
    Vec3 bore;
    Vec3 muzzle;
};

const GunDesign& DesignOf(std::string_view id) {
    const auto& designs = Use<GunRack>().designs;
    const auto found = designs.find(id);
    if (found == designs.end()) {
        throw GameError("There is no gun \"" + std::string(id) + "\"");
    }
    return found->second;
}

/// Half a turn about y.
Vec3 TurnedRound(Vec3 point) {
    return {-point.x, point.y, -point.z};
}

MeshPtr Placed(const MeshBuilder& shapes, Vec3 position, Vec3 scale, bool isTurned = false) {
    MeshBuilder placed;
    const Vec3 angles{0, isTurned ? 180.0f : 0.0f, 0};
    Mesh mesh = placed.At(position, angles, scale, [&] { placed.Add(shapes); }).Build();
    for (Vertex& vertex : mesh.vertices) {
        // A paint job runs along the barrel and from the top down both sides; it also shows on faces seen from behind.
        const Vec3 at = isTurned ? TurnedRound(vertex.position) : vertex.position;
        // Taking |x| gives both sides the same paint. The position is the scaled one, so a tile
        // covers the same length on each gun: a point at (0.3, 0.1, 2) gets u = 2.05 / 2 = 1.025
        // and v = -0.2 / 2 = -0.1.
        vertex.uv = Vec2(at.z + at.y / 2, at.y - std::abs(at.x)) / PaintTileSize;
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

GunModel MakeModel(std::string_view id, bool isTurned) {
    const Gunsmith smith = DesignOf(id).Assemble();
    const float back = smith.fixed.Min().z;
    const float tip = smith.Tip() + smith.nose;
    const bool isHandHeld = std::ranges::count(SoldierGunIds(), id) > 0;
    // A level-end gun 4 long is scaled by 5 / 4 = 1.25 to exactly 5. One 6 long would need 0.83,
    // is held at 0.9 and ends up 5.4 long.
    const float scale =
        isHandHeld ? HandScale : std::clamp(LevelEndLength / (tip - back), MinLevelEndScale, MaxLevelEndScale);

    GunModel model;
    // The chosen origin has to land on zero, so the bore moves the opposite way. For a soldier's
    // gun that is -0.58 * (0, -0.68, 0.28), about (0, 0.39, -0.16).
    model.bore = -scale * (isHandHeld ? Gunsmith::Grip : Vec3(0, 0, (back + tip) / 2));
    model.muzzle = model.bore + Vec3(0, 0, tip * scale);
    const bool isRotary = smith.spinning.TriangleCount() > 0;
    // A side of 0.32 gives 0.44 / 0.32 = 1.375; a wider body stays as it is. Rotary guns are left
    // out because their barrels are a separate mesh, scaled evenly.
    const float widening = isHandHeld || isRotary ? 1 : std::max(1.0f, MinLevelEndHalfWidth / smith.side);
    if (isTurned) {
        model.bore = TurnedRound(model.bore);
        model.muzzle = TurnedRound(model.muzzle);
    }
    model.body = Placed(smith.fixed, model.bore, scale * Vec3(widening, 1, 1), isTurned);
    // Built about its own origin and not turned, since the child object that carries it supplies
    // both the position and the half turn.
    if (isRotary) {
        model.barrels = Placed(smith.spinning, {}, Vec3(scale));
    }
    return model;
}

GunModel ModelOf(std::string_view id, bool isTurned = false) {
    // The two facings differ in body, bore and muzzle, so they must not share a key.
    const std::string key = std::string(id) + (isTurned ? "/turned" : "");
    return Recent(key, [id, isTurned] { return MakeModel(id, isTurned); });
}

} // namespace

const std::vector<std::string>& LevelEndGunIds() {
    return Use<GunRack>().levelEndIds;
}

const std::vector<std::string>& SoldierGunIds() {
    return Use<GunRack>().soldierIds;
}

bool HasGun(std::string_view id) {
    return Use<GunRack>().designs.contains(id);
}

void BuildGun(SceneObject& root, std::string_view id) {
    const GunModel model = ModelOf(id);
    root.Add<MeshRenderer>(model.body);
    root.AddChild("Muzzle", model.muzzle);
    if (model.barrels) {
        root.AddChild("Barrels", model.bore).Add<MeshRenderer>(model.barrels);
    }
}

void BuildGunFacingBack(SceneObject& root, std::string_view id) {
    const GunModel model = ModelOf(id, true);
    root.Add<MeshRenderer>(model.body);
    // Both children are turned too, so that shots and flashes leave along the barrel.
    root.AddChild("Muzzle", model.muzzle, {0, 180, 0});
    if (model.barrels) {
        root.AddChild("Barrels", model.bore, {0, 180, 0}).Add<MeshRenderer>(model.barrels);
    }
}

SceneObject& AddGun(SceneObject& parent, std::string_view id) {
    SceneObject& gun = parent.AddChild(std::string(id));
    BuildGun(gun, id);
    return gun;
}

Vec3 GunMuzzle(std::string_view id) {
    return ModelOf(id).muzzle;
}

SpritePtr GunPicture(std::string_view id) {
    // The callback owns a copy of the id, so it does not depend on how long the caller's text
    // lives.
    return ModelPicture(
        "gun/" + std::string(id), [id = std::string(id)](SceneObject& root) { BuildGun(root, id); }, GunFraming());
}

Framing GunFraming() {
    return {.angles = {16, -102, -16}, .width = 320, .height = 224, .outline = 5};
}

} // namespace bw
