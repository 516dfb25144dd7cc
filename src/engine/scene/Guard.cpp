/*
 * Turns a fault into a log line that says where it happened: a component gives its type and object
 * path, a transform the path alone, and anything else, null included, just the message.
 */
#include "engine/scene/Guard.h"

#include "engine/Log.h"
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>

namespace bw {

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free; on failure it is null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}

void ReportFault(const Object* culprit, const std::exception& fault) {
    if (const auto* component = dynamic_cast<const Component*>(culprit)) {
        Log::Error("{} on \"{}\": {}", TypeName(typeid(*component)), component->object.Path(), fault.what());
    } else if (const auto* transform = dynamic_cast<const Transform*>(culprit)) {
        Log::Error("\"{}\": {}", transform->object.Path(), fault.what());
    } else {
        Log::Error("{}", fault.what());
    }
}

} // namespace bw
