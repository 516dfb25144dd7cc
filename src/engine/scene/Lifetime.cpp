/*
 * Ends a lifetime by marking the shared state dead, which remaining watchers can read until the
 * last one frees it.
 */
#include "engine/Errors.h"
#include "engine/scene/Ref.h"

namespace bw {

void Watch::Release() {
    if (--_state->watchers == 0) {
        delete _state;
    }
}

void Lifetime::Begin() const {
    _watch = Watch(new Watch::State);
}

void Lifetime::Renew() {
    if (_watch._state) {
        _watch._state->isAlive = false;
        _watch = {};
    }
}

void ThrowEmptyRef(const char* signature) {
    const std::string_view text = signature;
    const std::size_t type = text.find("T = ");
    // For "[with T = int]", type is 6 and the size 14, so 3 characters from 10 give "int".
    const std::string_view name = type == text.npos ? text : text.substr(type + 4, text.size() - type - 5);
    throw GameError("an empty Ref<" + std::string(name) + "> was used");
}

} // namespace bw
