#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <map>
#include <optional>
#include <string>

namespace bw {

/// The scenes by build index and the templates by path or address, as content/ registered them.
///
///     Use<Scenes>().Load(3);
///     Instantiate(Use<Scenes>().FindTemplate("levels/long_04"));
class Scenes final : public Service {
public:
    static constexpr int NoScene = -1;

    /// `build` fills the scene's root object; the order of the tree is the order of the hooks.
    void Register(int buildIndex, std::string name, Template<> build);
    /// Replaces the current scene at the end of the frame. Throws `GameError` for an unknown index.
    void Load(int buildIndex);
    int CurrentIndex() const { return _currentIndex; }
    /// How many scenes have been loaded, which tells a reloaded scene from the one before it.
    int LoadCount() const { return _loadCount; }

    void RegisterTemplate(std::string address, Template<> build);
    /// Empty when nothing has that path or address.
    Template<> FindTemplate(std::string_view address) const;
    /// Calls `onLoaded` early in a later frame, with an empty template on failure, unless `owner` is gone by then.
    void LoadTemplateAsync(const Object& owner, std::string address, std::function<void(const Template<>&)> onLoaded);

    /// Carries out a requested load and says whether there was one. The frame loop calls it.
    bool LoadPending();

private:
    struct Scene {
        std::string name;
        Template<> build;
    };
    struct Request {
        Watch owner;
        std::string address;
        std::function<void(const Template<>&)> onLoaded;
    };

    void Tick(Phase phase) override;

    std::map<int, Scene> _scenes;
    std::map<std::string, Template<>, std::less<>> _templates;
    std::vector<Request> _requests;
    std::optional<int> _pendingIndex;
    int _currentIndex = NoScene;
    int _loadCount = 0;
};

} // namespace bw
