#pragma once

#include "content/run/pieces/TrackPiece.h"

/// A builder for each kind of track piece. `root` already stands at the piece's place.
namespace bw::Pieces {

void BuildGatePair(SceneObject& root, const TrackPiece& piece);
void BuildSingleGate(SceneObject& root, const TrackPiece& piece);

void BuildMoney(SceneObject& root, const TrackPiece& piece);
void BuildDiamonds(SceneObject& root, const TrackPiece& piece);
void BuildBulletPacks(SceneObject& root, const TrackPiece& piece);

void BuildBridge(SceneObject& root, const TrackPiece& piece);
void BuildLights(SceneObject& root, const TrackPiece& piece);

void BuildSpikes(SceneObject& root, const TrackPiece& piece);
void BuildSaw(SceneObject& root, const TrackPiece& piece);
void BuildBarrels(SceneObject& root, const TrackPiece& piece);
void BuildDoors(SceneObject& root, const TrackPiece& piece);
void BuildTrap(SceneObject& root, const TrackPiece& piece);

void BuildCrowd(SceneObject& root, const TrackPiece& piece);
void BuildWall(SceneObject& root, const TrackPiece& piece);
void BuildTower(SceneObject& root, const TrackPiece& piece);
void BuildCannon(SceneObject& root, const TrackPiece& piece);

// What several of them share.

/// A box, standing on the object's origin plus `offset`, that only the formation as a whole sets off.
Collider& AddFormationTrigger(SceneObject& object, Vec2 widthAndDepth, Vec3 offset = {});
/// Does nothing for a piece that stands still.
void AddPatrol(SceneObject& object, const TrackPiece& piece);
/// A line of barrels from one local point to another, each an obstacle of its own.
void AddBarrels(SceneObject& root, const TrackPiece& piece, Vec3 from, Vec3 to, int count);

} // namespace bw::Pieces
