/*
 * Runs two number labels from their old values to their new ones. The table's count follows the
 * board's event, while the start bullets are refreshed on request. Each has its own tween, which
 * is killed before the next begins.
 */
#include "merge/buying/MergeBulletMonitorView.h"

#include "engine/ui/Text.h"
#include "merge/board/MergeController.h"
#include "merge/conveyor/BulletSpawner.h"

namespace bw {
namespace {

constexpr float TableCountSeconds = 0.35F;
constexpr float StartCountSeconds = 0.5F;

} // namespace

void MergeBulletMonitorView::OnCreate() {
    MergeController::Instance()->OnTableOrderChanged.Subscribe(this,
                                                               &MergeBulletMonitorView::UpdateTotalMergeButtonsText);
}

void MergeBulletMonitorView::UpdateTotalMergeButtonsText() {
    const int total = MergeController::Instance()->GetTotalCountInTable();
    const int last = std::exchange(_lastUpdatedButtonCount, total);
    // Zero is let through so that the first call, from 0 to 0, still writes its text.
    if (total == last && total != 0) {
        return;
    }
    const auto show = [this](int count) { _totalMergeButtonsText->SetText("+" + std::to_string(count)); };
    _tableCountTween.Kill();
    _tableCountTween = TweenFromTo(*this, last, total, TableCountSeconds, show).SetEase(Ease::Linear);
}

void MergeBulletMonitorView::UpdateSpawnedBulletCountText() {
    const auto show = [this](int count) {
        // Remembers the number on screen, so a count that is cut off at 14 on its way to 20 goes
        // on from 14.
        _shownStartBullets = count;
        _spawnedBulletCountText->SetNumber(count);
    };
    _bulletCountTween.Kill();
    _bulletCountTween = TweenFromTo(*this, _shownStartBullets, BulletSpawner::StartBullets(), StartCountSeconds, show)
                            .SetEase(Ease::Linear);
}

} // namespace bw
