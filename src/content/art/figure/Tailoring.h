#pragma once

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"

/// Pieces that many outfits share. Those without a colour argument use the current brush.
///
/// Hats and features are drawn about the middle of the head, a ball of radii `HeadRadii` with the eyes at y = 0.
/// Chest pieces and packs are drawn from the waist (y = 0) to the neck (y = 1.26); the chest's front is at z = 0.6.
/// Shoulder, knee and foot pieces are drawn about their joint, and serve for both sides.
namespace bw::Tailoring {

inline constexpr Vec3 HeadRadii{0.9F, 0.8F, 0.84F};
inline constexpr Color Leather = Color::Hex(0x8A5632);

Vec3 FacePoint(Vec2 at);
/// Adds the shapes lying on the face at (x, y), with their +z pointing out of it.
void OnFace(MeshBuilder& m, Vec2 at, const MeshBuilder::Shapes& shapes);
/// Adds the shapes with y = 0 on the line where a hat sits, tipped back off the eyes.
void OnCrown(MeshBuilder& m, const MeshBuilder::Shapes& shapes);
void Hair(MeshBuilder& m);
void Moustache(MeshBuilder& m, float size);
/// Covers the whole head but the face.
void Hood(MeshBuilder& m, float size = 1);
void EarCups(MeshBuilder& m, Color cup, Color hub);

/// These four go inside OnCrown.
void Helmet(MeshBuilder& m, Color shell, Color rim);
void Brim(MeshBuilder& m, float radius, float droop);
void Peak(MeshBuilder& m);
void Goggles(MeshBuilder& m, Color frame);

void Star(MeshBuilder& m, Vec3 center, float radius);
/// A layer around the chest between two heights, `thickness` off the body.
void Wrap(MeshBuilder& m, float bottom, float top, float thickness);
void Collar(MeshBuilder& m, float thickness);
void Braces(MeshBuilder& m);
void Pouches(MeshBuilder& m, Color color, float height);
void Buttons(MeshBuilder& m, float x);
/// A strap from the right shoulder to the left hip, with cartridges.
void Bandolier(MeshBuilder& m, Color cartridge);
void ShoulderPad(MeshBuilder& m);
void KneePad(MeshBuilder& m);
/// A flared hem below the belt, for the hips.
void Skirt(MeshBuilder& m, float top, float bottom);

} // namespace bw::Tailoring
