#pragma once

#include "engine/render/Sprite.h"

namespace bw {

class MeshBuilder;

/// The level end's own models, as recipes for `AddMesh` and `AddModel`. They stand on their origin unless they say
/// otherwise; white parts are meant to be tinted.
namespace LevelEndModels {

inline constexpr Vec2 GateSize{7.4F, 6.2F};
inline constexpr float GateHeaderHeight = 1.4F;
inline constexpr float PlatformHeight = 3.3F;
inline constexpr float PlatformRadius = 2.4F;
inline constexpr float WheelRadius = 0.5F;

/// Without its wheels, which go at z = -1.1 and 1.1.
void Carriage(MeshBuilder& m);
/// Centred on the axle.
void WheelPair(MeshBuilder& m);
/// Centred, barrel along +z, with its rotor's hub 1.15 up.
void Cannon(MeshBuilder& m);
void Rotor(MeshBuilder& m);
/// Centred.
void CannonBall(MeshBuilder& m);

void GatePosts(MeshBuilder& m);
/// White.
void GateHeader(MeshBuilder& m);
/// Faces +z.
void Target(MeshBuilder& m);
/// White.
void Platform(MeshBuilder& m);
void GiftPlatform(MeshBuilder& m);
void FinishFlags(MeshBuilder& m);
/// Two rows of squares across the track.
void ChequeredLine(MeshBuilder& m);
/// A line across the track, with a pole at its right end.
void RecordFlag(MeshBuilder& m);
/// The round terrace of the chest, with a plinth 1.2 high in its middle.
void Terrace(MeshBuilder& m);

SpritePtr CannonPicture();

} // namespace LevelEndModels

} // namespace bw
