/*
 * Loads the lobby's data files once, in the constructor, checking keys and lower limits as it
 * reads.
 */
#include "content/meta/LobbyTuning.h"

#include "content/art/scenery/Scenery.h"
#include "engine/storage/DataNode.h"

namespace bw {

LobbyTuning::LobbyTuning() : campPlace(LoadData("lobby/camp")), previewPlace(LoadData("lobby/preview")) {
    // Read now, so that a broken entry is found at start-up.
    ReadScenery(campPlace);
    // The result is dropped; the nodes are kept for the scene builders.
    ReadScenery(previewPlace);

    const DataNode file = LoadData("lobby/tuning");
    file.AllowOnly({"money_chest", "weapon_prices", "news"});
    moneyChestAmount = file.Int("money_chest", AtLeast(1));

    const DataNode prices = file.Table("weapon_prices");
    fireRatePrice = prices.Int("fire_rate", AtLeast(0));
    startYearPrice = prices.Int("start_year", AtLeast(0));
    fireRangePrice = prices.Int("fire_range", AtLeast(0));

    // `emplace` keeps the first text if a level is listed twice.
    for (const DataNode& entry : file.Items("news")) {
        news.emplace(entry.Int("level", AtLeast(1)), entry.String("text"));
    }
}

} // namespace bw
