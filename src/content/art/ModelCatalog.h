#pragma once

#include "content/art/Pictures.h"

#include <string>
#include <vector>

namespace bw {

/// Models by name, for the tools that list them and write pictures of them. A content folder offers its own through
/// a function like `AddArtModels`.
///
///     catalog.Add("vehicle/tank", BuildTank);
class ModelCatalog {
public:
    struct Entry {
        std::string name;
        Template<> build;
        Framing framing;
    };

    /// A name is "group/thing". One that is already taken throws GameError.
    void Add(std::string name, Template<> build, const Framing& framing = {});
    void AddMesh(std::string name, std::function<MeshPtr()> mesh, const Framing& framing = {});

    /// In the order they were added.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// Null for an unknown name.
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

/// The shared kits' models: "gun/", "soldier_gun/", "scenery/", "treasure/", "figure/" and "vehicle/".
void AddArtModels(ModelCatalog& catalog);

} // namespace bw
