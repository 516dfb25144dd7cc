#include "content/art/guns/GunDesign.h"

#include "engine/storage/DataNode.h"

namespace bw {

namespace {

GunPart ReadPart(const DataNode& node, std::string_view key, std::initializer_list<std::span<const GunPart>> shelves) {
    std::vector<GunPart> parts;
    std::vector<std::string_view> names;
    for (const auto shelf : shelves) {
        for (const GunPart& part : shelf) {
            parts.push_back(part);
            names.push_back(part.name);
        }
    }
    return parts.at(node.Choice<std::size_t>(key, names));
}

GunFinish ReadFinish(const DataNode& finish) {
    finish.AllowOnly({"furniture", "metal", "trim", "light"});
    return {Palette::Read(finish, "furniture", Palette::Wood), Palette::Read(finish, "metal", Palette::Gunmetal),
            Palette::Read(finish, "trim", Palette::Brass), Palette::Read(finish, "light", Palette::Cyan)};
}

} // namespace

GunDesign GunDesign::Read(const DataNode& gun, const DataNode& finishes) {
    // The name is for whoever reads the file.
    gun.AllowOnly({"name", "finish", "body", "barrel", "parts"});
    const std::vector<std::string> finishNames = finishes.Keys();
    GunDesign design;
    design.finish = ReadFinish(finishes.Table(finishNames.at(gun.Choice<std::size_t>("finish", finishNames))));
    design.barrel = gun.Table("barrel").Float("length", Between(0.5, 4));
    design.bore = gun.Table("barrel").Float("radius", Between(0.1, 0.5));
    design.parts.push_back(ReadPart(gun, "body", {GunBodies()}));
    for (const DataNode& part : gun.Items("parts", AtLeast(1))) {
        design.parts.push_back(ReadPart(part, {}, {GunStocksAndGrips(), GunBarrelsAndMuzzles(), GunFittings()}));
    }
    return design;
}

Gunsmith GunDesign::Assemble() const {
    Gunsmith smith;
    smith.finish = finish;
    smith.barrel = barrel;
    smith.bore = bore;
    smith.girth = bore;
    // The scope keeps one part's brush from leaking into the next.
    for (const GunPart& part : parts) {
        smith.fixed.At({}, [&] { part.fit(smith, smith.fixed); });
    }
    return smith;
}

} // namespace bw
