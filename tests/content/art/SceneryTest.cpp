/*
 * Turns short data entries into scenery and checks the outcome by collider places, mesh counts and
 * triangle counts. Dress wraps entries in a scenery list and builds them under a new object, and
 * SolidPlaces reduces that to the centers of its box colliders. The tests cover placing, then
 * merging and visibility, then refusal of bad data and the limits on size.
 */
#include "content/art/scenery/Scenery.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataNode.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

class SceneryTest : public WorldTest {
protected:
    static SceneObject& Dress(const std::string& entries) {
        return AddScenery(NewObject(), ParseData("scenery = [" + entries + "]"));
    }
    static std::vector<Vec3> SolidPlaces(const std::string& entries) {
        std::vector<Vec3> places;
        // Only entries marked solid show up here, as the others leave no box collider to find.
        for (const BoxCollider* box : Dress(entries).GetAllInChildren<BoxCollider>()) {
            places.push_back(box->transform.Position());
        }
        return places;
    }
};

TEST_F(SceneryTest, RowsAreMirroredAndSolidPiecesFillTheirSize) {
    // A piece stands on its given point: at height 1 and 4 tall, its center is at 3. The whole row
    // comes first, then its mirror image.
    EXPECT_THAT(SolidPlaces("{ kind = 'crate', at = [5, 1, 0], size = [2, 4, 2], solid = true, mirror = true, "
                            "row = { count = 2, step = [0, 0, 9] } }"),
                testing::ElementsAre(IsNear(Vec3(5, 3, 0)), IsNear(Vec3(5, 3, 9)), IsNear(Vec3(-5, 3, 0)),
                                     IsNear(Vec3(-5, 3, 9))));
    // Ground hangs below its point instead, so its center is under zero.
    EXPECT_THAT(SolidPlaces("{ kind = 'ground', solid = true }"), testing::ElementsAre(IsNear(Vec3(0, -2, 0))));
}

TEST_F(SceneryTest, ScatterRepeatsKeepsTheMiddleClearAndDropsOnlyOnLand) {
    const std::string entries = "{ kind = 'water' }, { kind = 'ground', at = [0, 7, 0], size = [60, 1, 60] },"
                                "{ kind = 'crate', size = [2, 2, 2], solid = true, drop = true, vary = 0, "
                                "scatter = { count = 60, area = [100, 100], clear = [30, 30] } }";
    const std::vector<Vec3> places = SolidPlaces(entries);
    // Some of the 60 crates miss the land and are dropped, but enough must remain to make the loop
    // meaningful.
    EXPECT_GT(places.size(), 5U);
    for (const Vec3& place : places) {
        // The land's top is at 7, and half a crate of height 2 brings the center to 8.
        EXPECT_NEAR(place.y, 8, 1e-3f);
        // The clear square of 30 keeps crates at least 15 from the middle. The scatter area
        // reaches to 50, but the land ends at 30, and none may stand on the water beyond.
        EXPECT_THAT(std::max(std::abs(place.x), std::abs(place.z)), testing::AllOf(testing::Ge(15), testing::Le(30)));
    }
    // The scatter has to give the same places each time it is built from the same entries.
    EXPECT_EQ(SolidPlaces(entries), places);
}

TEST_F(SceneryTest, PiecesByThePostKeepMeshesOfTheirOwnAndThoseForTallScreensShareOneShownOnlyOnATallScreen) {
    const SceneObject& place = Dress("{ kind = 'rock', row = { count = 2, step = [9, 0, 0] } },"
                                     "{ kind = 'ammo_box', at = [6, 0, 1], by_post = true },"
                                     "{ kind = 'cloud', at = [0, 200, 300], tall_only = true },"
                                     "{ kind = 'cloud', at = [-40, 180, 320], tall_only = true, "
                                     "row = { count = 2, step = [80, 0, 0] } }");
    // Grouped by object name, since the name tells which pieces were merged and which kept apart.
    std::map<std::string, std::vector<const MeshRenderer*>> meshes;
    for (const Transform* child : place.transform.Children()) {
        meshes[child->object.name].push_back(child->object.Get<MeshRenderer>());
    }
    ASSERT_EQ(meshes[ByPostName].size(), 1U);
    ASSERT_EQ(meshes["TallOnly"].size(), 1U) << "the clouds of a cell for tall screens are merged, not drawn apart";
    EXPECT_THAT(meshes[ByPostName][0]->LocalBounds().Center(), IsNear(Vec3(6, 1, 1), 0.2F));
    EXPECT_EQ(meshes["Merged"].size(), 1U) << "the rocks alone";

    const MeshRenderer& cloud = *meshes["TallOnly"][0];
    // Height over width decides: 1170 by 540 is about 2.17 and shows the clouds, while 960 by 540
    // is about 1.78 and hides them.
    for (const auto& [shape, shows] : {std::pair{Vec2Int(540, 960), false}, std::pair{Vec2Int(540, 1170), true},
                                       std::pair{Vec2Int(600, 800), false}, std::pair{Vec2Int(540, 1260), true}}) {
        Screen::SetSize(shape);
        RunFrames();
        EXPECT_EQ(cloud.IsEnabled(), shows) << shape.y;
    }
    // The size is static and would carry over into later tests.
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(SceneryTest, PiecesFarApartAcrossOrAlongAreMergedApartSoThatThoseOutOfSightAreNotDrawn) {
    // Crates 120 apart across share a mesh in the first case, yet those 90 apart in the third do
    // not, so cells count rather than distance. Mountains and patches stay merged even 300 apart.
    const struct {
        std::string entries;
        std::size_t meshes;
    } cases[] = {
        {"{ kind = 'crate', at = [-60, 0, 0] }, { kind = 'crate', at = [60, 0, 140] }", 1},
        {"{ kind = 'crate', at = [0, 0, 0] }, { kind = 'crate', at = [0, 0, 160] }", 2},
        {"{ kind = 'crate', at = [-90, 0, 0] }, { kind = 'crate' }, { kind = 'crate', at = [90, 0, 0] }", 3},
        {"{ kind = 'cloud', at = [0, 90, 0] }, { kind = 'cloud', at = [300, 90, 0] }", 2},
        {"{ kind = 'mountain', at = [0, 0, 0] }, { kind = 'mountain', at = [300, 0, 0] }", 1},
        {"{ kind = 'patch', at = [0, 0, 0] }, { kind = 'patch', at = [300, 0, 0] }", 1},
    };
    for (const auto& [entries, meshes] : cases) {
        EXPECT_EQ(Dress(entries).GetAllInChildren<MeshRenderer>().size(), meshes) << entries;
    }
}

TEST_F(SceneryTest, BadEntriesAreRefused) {
    // Each entry has one fault, such as an unknown kind or key, a misspelled color, a size or
    // count of zero, or a clear area wider than the scatter.
    for (const std::string entry :
         {"{ kind = 'shrub' }", "{ kind = 'rock', colour = 'red' }", "{ kind = 'rock', color = 'rde' }",
          "{ kind = 'wall', size = [4, 0, 1] }", "{ kind = 'rock', row = { count = 0, step = [1, 0, 0] } }",
          "{ kind = 'rock', scatter = { count = 3, area = [9, 9], clear = [9, 12] } }"}) {
        EXPECT_THROW(Dress(entry), DataError) << entry;
    }
}

TEST_F(SceneryTest, EveryKindAndReadyMadePlaceIsSoundAndWithinBudget) {
    for (const std::string& kind : SceneryKindNames()) {
        const MeshPtr mesh = BakeMesh(Dress("{ kind = '" + kind + "' }").transform);
        EXPECT_THAT(mesh->TriangleCount(),
                    testing::AllOf(testing::Gt(0U), testing::Le((kind == "terrain" ? 1200U : 800U))))
            << kind;
        // A NaN or an infinity in either vector carries through the dot product, so one test
        // covers six numbers.
        EXPECT_TRUE(std::ranges::all_of(mesh->vertices, [](const Vertex& v) {
            return std::isfinite(glm::dot(v.position, v.normal));
        })) << kind;
    }
    for (const std::string& name : ListData("scenery")) {
        const SceneObject& place = AddScenery(NewObject(), LoadData(name));
        // Merged by cell, of which a shot sees only some; what a frame draws is held by the draw budget's own tests.
        EXPECT_LE(place.GetAllInChildren<MeshRenderer>().size(), 16U) << name;
        // Baked into one mesh just to count the triangles of the whole place.
        EXPECT_LE(BakeMesh(place.transform)->TriangleCount(), 25'000U) << name;
    }
}

} // namespace
} // namespace bw
