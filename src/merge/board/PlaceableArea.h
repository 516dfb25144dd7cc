#pragma once

#include "engine/scene/Component.h"
#include "merge/board/BulletButton.h"

namespace bw {

/// A place that a block can occupy: a cell of the table or a slot. It frees itself when its block leaves.
class PlaceableArea : public Component {
public:
    bool IsEmpty() const { return !_currentBulletButton; }
    BulletButton* CurrentBulletButton() const { return _currentBulletButton; }

    /// False when the block is refused, and nothing has changed.
    virtual bool InsertButton(BulletButton& block) = 0;

    virtual void ClearSocket() {
        if (_currentBulletButton) {
            _currentBulletButton->OnSocketChanged.Unsubscribe(this);
        }
        _currentBulletButton = nullptr;
    }

protected:
    void Hold(BulletButton& block) {
        _currentBulletButton = block;
        block.OnSocketChanged.Subscribe(this, &PlaceableArea::ClearSocket);
    }

private:
    Ref<BulletButton> _currentBulletButton;
};

} // namespace bw
