#include "core/input/WorldInputHandler.h"

#include "core/environment/CameraManager.h"
#include "core/flow/GameManager.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace bw::Korvale::Trevane::Input {
namespace {

// A slower display's frame holds more physics steps, each of which applies the whole drag, so it needs a shorter one.
constexpr float DepthAt60Hz = 13.8F;
constexpr float DepthAt30Hz = 7;

} // namespace

float WorldInputHandler::DeltaX() {
    const WorldInputHandler* handler = Instance();
    return handler ? handler->_deltaX : 0;
}

void WorldInputHandler::OnCreate() {
    _cam = CameraManager::Instance()->MainCamera();
}

void WorldInputHandler::OnEnable() {
    Listen(GameManager::OnGameLose, &WorldInputHandler::TerminateInput);
}

void WorldInputHandler::OnStart() {
    if (const int rate = Screen::RefreshRate(); rate >= 60) {
        _nearClipPlane = DepthAt60Hz;
    } else if (rate == 30) {
        _nearClipPlane = DepthAt30Hz;
    }
}

void WorldInputHandler::Update() {
    const Pointer& pointer = Use<Pointer>();
    if (!_isActive || !pointer.IsDown()) {
        _deltaX = 0;
        _lastMousePos.reset();
        return;
    }
    // Both points are seen through this frame's camera, so neither its motion nor a change of its lens steers.
    const auto worldX = [this](Vec2 pixel) { return _cam->ScreenToWorldPoint({pixel, _nearClipPlane}).x; };
    const Vec2 finger = pointer.Position();
    _deltaX = pointer.WasPressed() ? 0 : worldX(finger) - worldX(_lastMousePos.value_or(finger));
    _lastMousePos = finger;
}

void WorldInputHandler::SetInputActive(bool active) {
    _isActive = active;
    _deltaX = 0;
}

} // namespace bw::Korvale::Trevane::Input
