/*
 * Keeps the registered scenes and templates and defers the work asked of them. Load only notes an
 * index, which LoadPending later turns into a teardown and a build, while template requests wait
 * in a list until Tick reaches the Smooth phase.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Guard.h"
#include "engine/scene/SceneGraph.h"

#include <fmt/core.h>

namespace bw {

void Scenes::Register(int buildIndex, std::string name, Template<> build) {
    _scenes[buildIndex] = {std::move(name), std::move(build)};
}

void Scenes::Load(int buildIndex) {
    if (!_scenes.contains(buildIndex)) {
        throw GameError(fmt::format("no scene has the build index {}", buildIndex));
    }
    // A second Load before the pending one is carried out replaces it.
    _pendingIndex = buildIndex;
}

void Scenes::RegisterTemplate(std::string address, Template<> build) {
    _templates[std::move(address)] = std::move(build);
}

Template<> Scenes::FindTemplate(std::string_view address) const {
    const auto found = _templates.find(address);
    return found == _templates.end() ? nullptr : found->second;
}

void Scenes::LoadTemplateAsync(const Object& owner, std::string address,
                               std::function<void(const Template<>&)> onLoaded) {
    _requests.push_back({owner.Watched(), std::move(address), std::move(onLoaded)});
}

bool Scenes::LoadPending() {
    if (!_pendingIndex) {
        return false;
    }
    // Cleared before anything is built, so a Load made by the scene's own builder stays pending
    // for the next call.
    const int index = *std::exchange(_pendingIndex, std::nullopt);
    SceneGraph& graph = SceneGraph::Current();
    graph.DestroyScene(false);
    // Set between teardown and build, so the builder already sees the new index and count.
    _currentIndex = index;
    ++_loadCount;
    const Scene& scene = _scenes.at(index);
    Guarded(this, [&] { graph.Build(scene.name, nullptr, scene.build); });
    return true;
}

void Scenes::Tick(Phase phase) {
    if (phase != Phase::Smooth) {
        return;
    }
    // The list is taken out first: a callback may request another template, which then waits for a
    // later tick instead of growing the list being walked.
    for (const Request& request : std::exchange(_requests, {})) {
        if (request.owner.IsAlive()) {
            Guarded(this, [&] { request.onLoaded(FindTemplate(request.address)); });
        }
    }
}

} // namespace bw
