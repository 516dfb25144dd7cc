/*
 * Turns scenery entries, read from a data file or made in code, into a few merged meshes under one
 * "Scenery" object. An entry is first expanded into single copies by row, scatter and mirror; a
 * copy is then dropped onto the land if asked, shaped by its kind and appended to the mesh of its
 * cell. Only when the last piece is in are the meshes handed to renderers. Entries are handled in
 * their given order, which matters because a dropped piece finds just the land placed before it.
 * Randomness comes from seeds in the entries, so the same data gives the same place.
 */
#include "content/art/scenery/Scenery.h"

#include "content/art/scenery/SceneryKind.h"
#include "engine/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShownOnTallScreens.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataNode.h"

#include <limits>
#include <map>
#include <tuple>

namespace bw {

namespace {

/// Long places are merged in stretches of this depth, so that those out of sight are not drawn.
constexpr float StretchDepth = 150;
constexpr float ColumnWidth = 150;
// Default for `vary` when an entry is scattered; without scatter the default is 0.
constexpr float ScatterVariation = 0.25f;
constexpr int ScatterTries = 30;
// Limits the row count and the scatter count separately, so with both an entry can still stand for
// their product, twice over when mirrored. It is checked when data is read, not for entries made
// in code.
constexpr int MostCopies = 500;

SceneryColors ColorsOf(SceneryTheme theme) {
    using namespace Palette;
    // The colours are given by position, so their order must follow the fields of SceneryColors;
    // the compiler would not notice two swapped ones. Meadow leaves the switch for the last
    // return, which also serves as the fallback.
    switch (theme) {
    case SceneryTheme::Desert:
        return {Color::Hex(0xF2CF87), Sand, Clay, Color::Hex(0x74B544), Color::Hex(0xFBE8C4), Copper,
                Color::Hex(0x33CFCF)};
    case SceneryTheme::Snow:
        return {Snow, Color::Hex(0xCFE6FA), Color::Hex(0x8794B5), Pine, Wood, Snow, Color::Hex(0x4BA9E2)};
    case SceneryTheme::Town:
        return {Color::Hex(0xBFC6D8), Concrete, Rock, Leaf, Color::Hex(0xFFDDB0), Brick, Water};
    case SceneryTheme::Harbour:
        return {Color::Hex(0xD9D5CB), Sand, Rock, Leaf, Panel, Blue, Color::Hex(0x27B2DE)};
    case SceneryTheme::Meadow:
        break;
    }
    return {Grass, Sand, Rock, Leaf, Cream, Copper, Water};
}

const SceneryKind& KindOf(const SceneryEntry& entry) {
    // The first match wins, so a name used in two tables would hide the later kind. The result
    // refers to the table's own element, not to a copy.
    for (const auto kinds : {NatureKinds(), BuildingKinds(), PropKinds(), DressingKinds()}) {
        if (const auto found = std::ranges::find(kinds, entry.kind, &SceneryKind::name); found != kinds.end()) {
            return *found;
        }
    }
    throw GameError("There is no scenery of the kind \"" + entry.kind + "\"");
}

// Picks a random spot in the area by trying until one lies outside the clear middle. Without
// scatter both area and clear are zero, so the first try passes and the offset is zero.
Vec3 ScatterOffset(const SceneryEntry& entry, Rng& rng) {
    // Used if no try succeeds: the corner of the area, which is outside the clear part whenever
    // that is smaller than the area in some direction.
    Vec2 spot = entry.scatterArea / 2.0f;
    for (int i = 0; i < ScatterTries; ++i) {
        const Vec2 tried = entry.scatterArea * Vec2{rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f)};
        // Being outside in one direction is enough. With area (80, 60) and clear (30, 60), the
        // spot (20, 5) passes since 20 >= 15, while (10, 5) is tried again.
        if (glm::any(glm::greaterThanEqual(glm::abs(tried), entry.scatterClear / 2.0f))) {
            spot = tried;
            break;
        }
    }
    return {spot.x, 0, spot.y};
}

/// The single pieces that an entry stands for.
std::vector<SceneryEntry> Copies(const SceneryEntry& entry) {
    // Seeded by the entry alone, so that editing one entry never reshuffles the others.
    std::uint64_t seed = static_cast<std::uint64_t>(entry.seed + std::lround(glm::dot(entry.at, Vec3(131, 17, 977))));
    // Mixes in the name, so that different kinds entered at one spot vary differently. The cast
    // gives the same value whether or not `char` is signed.
    for (const char letter : entry.kind) {
        seed = seed * 31 + static_cast<unsigned char>(letter);
    }
    Rng rng(seed);

    std::vector<SceneryEntry> copies;
    // A scatter count of 0 means not scattered, which still makes one piece for each place of the
    // row.
    const int perPlace = std::max(entry.scatterCount, 1);
    // The generator runs on into the second side, so a mirrored scatter is a new draw on the other
    // side and not an exact reflection.
    for (int side = 0; side < (entry.mirror ? 2 : 1); ++side) {
        for (int i = 0; i < entry.rowCount * perPlace; ++i) {
            // The scatter is repeated at each step of the row: with 3 pieces to a place, copies 0
            // to 2 belong to place 0 and copy 7 to place 2.
            const int place = i / perPlace;
            SceneryEntry& copy = copies.emplace_back(entry);
            copy.at += entry.rowStep * static_cast<float>(place) + ScatterOffset(entry, rng);
            // Replaces the entry's seed, which has done its work in seeding `rng`; otherwise the
            // copies of a row would look alike.
            copy.seed = rng.Range(0, 1 << 20);
            // The random turn replaces the entry's own yaw, while the scale is varied around the
            // given one: a scale of 2 with `vary` 0.25 ends between 1.5 and 2.5.
            if (entry.vary > 0) {
                copy.yaw = rng.Range(0.0f, 360.0f);
                copy.scale *= 1 + rng.Range(-entry.vary, entry.vary);
            }
            // Must come after the offsets, so that the final position is reflected: (20, 0, 60) at
            // yaw 30 becomes (-20, 0, 60) at yaw -30.
            if (side == 1) {
                copy.at.x = -copy.at.x;
                copy.yaw = -copy.yaw;
            }
        }
    }
    return copies;
}

/// Raises `height` to that of the mesh's upward faces over a point of the plan.
void RaiseToSurface(const Mesh& mesh, Vec3 point, std::optional<float>& height) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        // The y parts of these cross products are twice the signed areas, seen from above, of the
        // triangles that the point forms with the three sides. The point's own height does not
        // enter into them.
        const Vec3 weights(glm::cross(b - point, c - point).y, glm::cross(c - point, a - point).y,
                           glm::cross(a - point, b - point).y);
        const float total = weights.x + weights.y + weights.z;
        // A positive total means that the face looks up; undersides and vertical faces are
        // skipped. Weights of 0 count as inside, so a point on the edge between two triangles is
        // not missed.
        if (total > 0 && std::min({weights.x, weights.y, weights.z}) >= 0) {
            // Weighted mean of the corner heights: heights 0, 0 and 6 with weights 1, 1 and 2 give
            // 12 / 4 = 3.
            const float y = glm::dot(weights, Vec3(a.y, b.y, c.y)) / total;
            // The first hit sets the height even if it is below 0; later ones can only raise it,
            // so the topmost surface counts.
            height = std::max(height.value_or(y), y);
        }
    }
}

/// The merged mesh that a piece at `at` joins: its group, stretch and column. Land and props are merged in stretches
/// along z, and props and what floats in the sky also in columns across x, so that those out of sight, or beyond the
/// shadow map, are not drawn. The middle column is centred on x = 0, where a place's action usually is.
std::tuple<SceneryGroup, int, int> CellOf(SceneryGroup group, Vec3 at) {
    const bool isStretched = group == SceneryGroup::Prop || group == SceneryGroup::Land;
    const bool isColumned = group == SceneryGroup::Prop || group == SceneryGroup::Sky;
    // Rounds down instead of cutting off: z = -10 belongs to stretch -1 and z = 10 to stretch 0,
    // where a bare cast would put both in 0. The added 0.5 makes column 0 reach from x = -75 to
    // 75. A piece goes whole into the cell of its `at`, even if it extends past it.
    return {group, isStretched ? static_cast<int>(std::floor(at.z / StretchDepth)) : 0,
            isColumned ? static_cast<int>(std::floor(at.x / ColumnWidth + 0.5F)) : 0};
}

/// Gathers pieces into one mesh for each group and cell.
class Dresser {
public:
    Dresser(SceneObject& root, SceneryTheme theme) : _root(root), _theme(theme) {}

    // Takes a copy, because dropping rewrites the height. That must happen before the shapes and
    // the collider are made, as both use the position.
    void Place(SceneryEntry piece) {
        if (piece.drop && !Drop(piece)) {
            return;
        }
        const SceneryKind& kind = KindOf(piece);
        MeshBuilder shapes;
        AddSceneryShapes(shapes, piece, _theme);
        // A piece by the post keeps a mesh of its own, which steps with the soldier. Those for tall screens share one
        // a cell, beside the cell's mesh for all screens: they are shown and hidden together.
        int apart = 0;
        if (piece.byPost) {
            _apartNames.emplace_back(ByPostName);
            // Taken after the name is added, so numbers start at 1 and 0 remains the cell's shared
            // mesh. A piece with both flags set counts as one by the post.
            apart = static_cast<int>(_apartNames.size());
        } else if (piece.tallOnly) {
            apart = TallOnlyMesh;
        }
        // The shapes are already built at the piece's position, turn and scale, hence the identity
        // matrix. A cell's mesh comes into being with its first piece.
        _meshes[std::tuple_cat(CellOf(kind.group, piece.at), std::tuple(apart))].Append(shapes.Build(), Mat4(1));
        if (piece.solid) {
            AddCollider(piece, kind);
        }
    }

    // To be called once, after the last Place: it moves the meshes out of the map, and Drop reads
    // them until then.
    void Finish() {
        for (auto& [key, mesh] : _meshes) {
            // Appending leaves spare capacity behind, which would otherwise stay for as long as
            // the mesh does.
            mesh.vertices.shrink_to_fit();
            mesh.indices.shrink_to_fit();
            const int apart = std::get<3>(key);
            const bool isTallOnly = apart == TallOnlyMesh;
            std::string name = "Merged";
            if (isTallOnly) {
                name = "TallOnly";
            } else if (apart > 0) {
                name = _apartNames[apart - 1];
            }
            SceneObject& object = _root.AddChild(name);
            AddRenderer(object, std::move(mesh), std::get<0>(key));
            if (isTallOnly) {
                object.Add<ShownOnTallScreens>();
            }
        }
    }

private:
    static void AddRenderer(SceneObject& object, Mesh mesh, SceneryGroup group) {
        auto& renderer = object.Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)));
        // Land receives shadows without casting them; water and sky do neither.
        renderer.castShadows = group == SceneryGroup::Prop;
        renderer.receiveShadows = group == SceneryGroup::Prop || group == SceneryGroup::Land;
        if (group == SceneryGroup::Water) {
            renderer.material = Material::Water(Palette::White);
        } else if (group == SceneryGroup::Sky) {
            renderer.material = Material::Lit();
            // Set after the material is assigned, as it changes that material. Without fog, what
            // floats in the sky keeps its colours at a distance.
            renderer.material->fog = false;
        }
    }

    // Sets the piece on the highest land under its `at`, replacing the height it was given.
    // Returns false where there is none, and the piece is then left out.
    bool Drop(SceneryEntry& piece) const {
        std::optional<float> height;
        for (const auto& [key, mesh] : _meshes) {
            // Searches the land of all cells, not just the piece's own, because a large piece is
            // filed by its middle: a terrain 500 deep at z = 0 is in stretch 0 but also lies under
            // a piece at z = 200.
            if (std::get<0>(key) == SceneryGroup::Land) {
                RaiseToSurface(mesh, piece.at, height);
            }
        }
        piece.at.y = height.value_or(0);
        return height.has_value();
    }

    // Adds the box as a child of its own, since the merged mesh no longer knows its pieces. The
    // footprint narrows width and depth: a lamp of 1.6 x 11 x 1.6 with footprint 0.5 gets a box of
    // 0.8 x 11 x 0.8.
    void AddCollider(const SceneryEntry& piece, const SceneryKind& kind) {
        const Vec3 size = piece.size.value_or(kind.size) * piece.scale * Vec3(kind.footprint, 1, kind.footprint);
        // The box is centred on its object, while `at` is the base of a piece or, for a floor, its
        // surface. So the box is raised by half its height, or lowered for a floor.
        const Vec3 lift(0, kind.sizing == SceneryKind::Sizing::Floor ? -size.y / 2 : size.y / 2, 0);
        _root.AddChild(piece.kind, piece.at + lift, {0, piece.yaw, 0}).Add<BoxCollider>(size);
    }

    SceneObject& _root;
    SceneryTheme _theme;
    /// The number of a cell's mesh of pieces for tall screens, after those of its pieces kept apart.
    static constexpr int TallOnlyMesh = std::numeric_limits<int>::max();

    /// By group, stretch, column and, for a piece kept apart, its number or `TallOnlyMesh`.
    std::map<std::tuple<SceneryGroup, int, int, int>, Mesh> _meshes;
    // The name of apart number n is at index n - 1.
    std::vector<std::string> _apartNames;
};

void ReadRepeats(const DataNode& node, SceneryEntry& entry) {
    if (node.Has("row")) {
        const DataNode row = node.Table("row");
        row.AllowOnly({"count", "step"});
        entry.rowCount = row.Int("count", Between(1, MostCopies));
        entry.rowStep = row.Vector3("step");
    }
    if (node.Has("scatter")) {
        const DataNode scatter = node.Table("scatter");
        scatter.AllowOnly({"count", "area", "clear"});
        entry.scatterCount = scatter.Int("count", Between(1, MostCopies));
        entry.scatterArea = scatter.Vector2("area");
        entry.scatterClear = scatter.Vector2("clear", {});
        // Refuses a clear part that covers the area in both directions, as no spot would be left.
        // Asking for the key first matters: with none given, an area of zero would also meet the
        // comparison.
        if (scatter.Has("clear") && glm::all(glm::greaterThanEqual(entry.scatterClear, entry.scatterArea))) {
            scatter.Fail("clear", "less than the area");
        }
    }
    // The limit of 0.9 keeps the scale factor at 0.1 or more, so a copy cannot vanish or turn
    // inside out.
    entry.vary = node.Float("vary", node.Has("scatter") ? ScatterVariation : 0, Between(0, 0.9));
    entry.mirror = node.Bool("mirror", false);
}

SceneryEntry ReadEntry(const DataNode& node, const std::vector<std::string>& kinds) {
    node.AllowOnly({"kind", "at", "yaw", "scale", "size", "color", "solid", "row", "scatter", "vary", "mirror", "drop",
                    "seed", "by_post", "tall_only"});
    // The choice is an index into the same list that supplied the allowed names, so it leads back
    // to the name.
    SceneryEntry entry{.kind = kinds.at(node.Choice<std::size_t>("kind", kinds))};
    entry.at = node.Vector3("at", {});
    entry.yaw = node.Float("yaw", 0.0f);
    entry.scale = node.Float("scale", 1.0f, AtLeast(0.01));
    if (node.Has("size")) {
        entry.size = node.Vector3("size");
        // A fitted shape is later scaled by its size divided by itself, which has no value for a
        // length of 0.
        if (glm::any(glm::lessThanEqual(*entry.size, Vec3(0)))) {
            node.Fail("size", "three lengths above 0");
        }
    }
    if (node.Has("color")) {
        entry.color = Palette::Read(node, "color", {});
    }
    entry.solid = node.Bool("solid", false);
    entry.drop = node.Bool("drop", false);
    entry.seed = node.Int("seed", 0);
    entry.byPost = node.Bool("by_post", false);
    entry.tallOnly = node.Bool("tall_only", false);
    ReadRepeats(node, entry);
    return entry;
}

} // namespace

void ReadSky(const DataNode& node, Sky& sky) {
    node.AllowOnly({"fog", "horizon", "zenith"});
    // The present values are the defaults, so a table without fog keeps them. The pair is given as
    // a whole; there is no key for one end alone.
    const Vec2 fog = node.Vector2("fog", {sky.fogStart, sky.fogEnd});
    if (fog.x < 0 || fog.y <= fog.x) {
        node.Fail("fog", "a start and a further end");
    }
    sky.fogStart = fog.x;
    sky.fogEnd = fog.y;
    sky.horizonColor = Palette::Read(node, "horizon", sky.horizonColor);
    sky.zenithColor = Palette::Read(node, "zenith", sky.zenithColor);
}

SceneObject& AddScenery(SceneObject& parent, const DataNode& place) {
    // Theme and entries are read before the call, so a bad entry throws before anything is added
    // to `parent`.
    SceneObject& root = AddScenery(parent, ReadSceneryTheme(place), ReadScenery(place));
    if (place.Has("sky")) {
        ReadSky(place.Table("sky"), root.Add<Atmosphere>());
    }
    return root;
}

SceneObject& AddScenery(SceneObject& parent, SceneryTheme theme, const std::vector<SceneryEntry>& entries) {
    SceneObject& root = parent.AddChild("Scenery");
    Dresser dresser(root, theme);
    for (const SceneryEntry& entry : entries) {
        for (const SceneryEntry& piece : Copies(entry)) {
            // Pieces go in one by one in entry order, so a dropped piece can also land on an
            // earlier copy of its own entry, if that is land.
            dresser.Place(piece);
        }
    }
    dresser.Finish();
    return root;
}

SceneryTheme ReadSceneryTheme(const DataNode& place) {
    // The names follow the order of the SceneryTheme enumerators; keep the two in step.
    return place.Choice("theme", {"meadow", "desert", "snow", "town", "harbour"}, SceneryTheme::Meadow);
}

std::vector<SceneryEntry> ReadScenery(const DataNode& place) {
    const std::vector<std::string> kinds = SceneryKindNames();
    std::vector<SceneryEntry> entries;
    for (const DataNode& node : place.Items("scenery")) {
        entries.push_back(ReadEntry(node, kinds));
    }
    return entries;
}

void AddTallScreenClouds(SceneObject& parent, SceneryTheme theme, std::span<const CloudPlace> places) {
    std::vector<SceneryEntry> clouds;
    for (const CloudPlace& place : places) {
        // The clouds differ although no seed is given, because the seed of the copies also depends
        // on the position.
        clouds.push_back({.kind = "cloud", .at = place.at, .scale = place.scale, .tallOnly = true});
    }
    AddScenery(parent.AddChild("TallScreenSky"), theme, clouds);
}

void AddSceneryShapes(MeshBuilder& m, const SceneryEntry& piece, SceneryTheme theme) {
    const SceneryKind& kind = KindOf(piece);
    const Vec3 size = piece.size.value_or(kind.size);
    const bool isStretched = kind.sizing == SceneryKind::Sizing::Stretched;
    // A stretched kind is shaped at its usual size and then scaled to the wanted one: a lamp of
    // 1.6 x 22 x 1.6 is built 11 tall and scaled by (1, 2, 1). Other kinds are shaped at the
    // wanted size, so the ratio below is 1 and just `scale` remains.
    SceneryPiece shaped{isStretched ? kind.size : size, piece.color, theme, ColorsOf(theme),
                        Rng(static_cast<std::uint64_t>(piece.seed))};
    // Resets the builder to flat shading and 8 sides, so that a shape does not depend on what was
    // drawn before it.
    m.At(piece.at, {0, piece.yaw, 0}, size / shaped.size * piece.scale, [&] { kind.shape(m.Flat().Sides(8), shaped); });
}

std::vector<std::string> SceneryKindNames() {
    std::vector<std::string> names;
    // Must name the same tables as KindOf: a kind left out here would be refused in data files,
    // and one missing there would throw once it is placed.
    for (const auto kinds : {NatureKinds(), BuildingKinds(), PropKinds(), DressingKinds()}) {
        for (const SceneryKind& kind : kinds) {
            names.emplace_back(kind.name);
        }
    }
    return names;
}

} // namespace bw
