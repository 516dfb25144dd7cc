#include "core/input/WorldInputHandler.h"

#include "core/environment/CameraManager.h"
#include "core/flow/GameManager.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace bw::Korvale::Trevane::Input {
namespace {

// A slower frame holds more physics steps, each of which applies the whole drag, so it needs a shorter one.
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
    if (const int rate = Screen::TargetFrameRate(); rate >= 60) {
        _nearClipPlane = DepthAt60Hz;
    } else if (rate == 30) {
        _nearClipPlane = DepthAt30Hz;
    }
}

void WorldInputHandler::Update() {
    const Pointer& pointer = Use<Pointer>();
    if (!_isActive || !pointer.IsDown()) {
        _deltaX = 0;
        _lastOffset.reset();
        return;
    }
    const Vec3 finger = _cam->ScreenToWorldPoint({pointer.Position(), _nearClipPlane});
    const float offset = finger.x - _cam->transform.Position().x;
    _deltaX = pointer.WasPressed() ? 0 : offset - _lastOffset.value_or(offset);
    _lastOffset = offset;
}

void WorldInputHandler::SetInputActive(bool active) {
    _isActive = active;
    _deltaX = 0;
}

} // namespace bw::Korvale::Trevane::Input
