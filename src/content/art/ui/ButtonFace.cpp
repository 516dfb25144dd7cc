/*
 * Swaps a button's sprite to match its state, which LateUpdate reads and Show compares with the
 * last one, so that a sprite is only chosen anew on a change.
 */
#include "content/art/ui/ButtonFace.h"

#include "content/art/Palette.h"
#include "content/art/ui/Skins.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace bw {

// The side is measured once, here, so the face needs its size beforehand.
ButtonFace::ButtonFace(Button& button, UiImage& face, Color color)
    : _button(button), _face(face), _color(color), _side(std::min(face.rect.Size().x, face.rect.Size().y)) {
    face.sprite = Skins::Chunky(_color, _side);
}

void ButtonFace::LateUpdate() {
    Show(_button->IsPressed(), videoMark && videoMark->ActiveSelf());
}

void ButtonFace::Show(bool isSunk, bool isAmber) {
    if (isSunk != _isSunk || isAmber != _isAmber) {
        _isSunk = isSunk;
        _isAmber = isAmber;
        _face->sprite = Skins::Chunky(isAmber ? Palette::Amber : _color, _side, isSunk);
    }
}

} // namespace bw
