/*
 * Builds each listed gun and checks where its muzzle sits, then feeds the design reader faulty
 * texts. The first test guards the rule that child 0 of a gun is its muzzle. The second makes one
 * swap at a time in a sound design and expects an error that names the culprit.
 */
#include "content/art/guns/Guns.h"

#include "content/art/Pictures.h"
#include "content/art/guns/GunDesign.h"
#include "engine/storage/DataNode.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using GunsTest = WorldTest;

TEST_F(GunsTest, EveryGunHasItsMuzzleFirstAndAtTheFront) {
    EXPECT_GE(LevelEndGunIds().size(), 64U);
    EXPECT_EQ(SoldierGunIds().size(), 36U);
    for (const auto& ids : {LevelEndGunIds(), SoldierGunIds()}) {
        for (const std::string& id : ids) {
            SCOPED_TRACE(id);
            const Template<> build = [&](SceneObject& root) { BuildGun(root, id); };
            const SceneObject& gun = Instantiate(build);
            EXPECT_EQ(gun.transform.Child(0).object.name, "Muzzle");
            // A bayonet may reach past the muzzle.
            const float overhang = BakeModel(build)->LocalBounds().max.z - gun.transform.Child(0).Position().z;
            // The model may end at most 0.1 short of the muzzle and reach less than 1.15 beyond
            // it.
            EXPECT_THAT(overhang, testing::AllOf(testing::Gt(-0.1f), testing::Lt(1.15f)));
            // Reads as an implication: a gun whose id starts with war_hawk must have Barrels, and
            // others may lack them.
            EXPECT_TRUE(gun.Find("Barrels") || !id.starts_with("war_hawk"));
        }
    }
    EXPECT_THROW(BuildGun(NewObject(), "peashooter"), GameError);
}

TEST_F(GunsTest, ABadDesignIsRefusedByName) {
    const DataNode finishes = ParseData("good = { trim = 'brass' }\nbad = { trim = 'shiny' }");
    const std::string sound =
        "name = 'Gun'\nfinish = 'good'\nbody = 'pot'\nparts = ['plain']\nbarrel = { length = 2, radius = 0.25 }";
    // The unchanged text has to pass, so that each refusal below comes from its swap.
    EXPECT_NO_THROW(GunDesign::Read(ParseData(sound), finishes));
    for (const auto& [right, wrong, named] : {std::tuple{"plain", "plane", "plane"},
                                              {"pot", "scope", "scope"},
                                              {"good", "gold", "gold"},
                                              {"good", "bad", "shiny"},
                                              {"0.25", "7", "radius"},
                                              {"parts", "bits", "bits"}}) {
        std::string text = sound;
        // Only the first match is replaced. Swapping 'good' for 'bad' picks a finish that exists,
        // so the error must name its trim, 'shiny'.
        text.replace(text.find(right), std::string_view(right).size(), wrong);
        EXPECT_THAT([&] { GunDesign::Read(ParseData(text), finishes); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(named)));
    }
}

} // namespace
} // namespace bw
