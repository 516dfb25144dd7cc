#pragma once

#include "engine/Errors.h"

#include <string>
#include <typeinfo>

namespace bw {

class Object;

std::string TypeName(const std::type_info& type);
void ReportFault(const Object* culprit, const std::exception& fault);

/// Runs game code on behalf of `culprit` (which may be null). A fault in it is logged as an error, so that one
/// broken hook does not take the game down; a `StartupError` passes through.
template <class Action>
void Guarded(const Object* culprit, Action&& action) {
    try {
        action();
    } catch (const GameError& fault) {
        ReportFault(culprit, fault);
    } catch (const std::logic_error& fault) {
        ReportFault(culprit, fault);
    }
}

} // namespace bw
