/*
 * Switches the cross-promotion off on the merge table's play button; nothing here switches it on
 * again.
 */
#include "core/ads/CrossPromoHandler.h"

#include "core/flow/MergeActions.h"

namespace bw {

void CrossPromoHandler::OnEnable() {
    Listen(MergeActions::OnPlayButtonPressed, &CrossPromoHandler::ClosePromo);
}

void CrossPromoHandler::ClosePromo() {
    _crossPromoPrefab->SetActive(false);
}

} // namespace bw
