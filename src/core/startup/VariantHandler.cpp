/*
 * Stores the publisher's remote number in the preferences under the same key, and shows the
 * selection panel where one exists.
 */
#include "core/startup/VariantHandler.h"

#include "engine/publisher/Publisher.h"
#include "engine/storage/Preferences.h"

namespace bw {

void VariantHandler::GetVariants() {
    Use<Preferences>().SetInt(SagaMapKey, Use<Publisher>().GetRemoteInt(SagaMapKey));
}

void VariantHandler::EnableSelectionCanvas() {
    if (panel) {
        panel->SetActive(true);
    }
}

} // namespace bw
