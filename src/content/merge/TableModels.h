#pragma once

#include "content/art/MeshBuilder.h"
#include "engine/render/Sprite.h"
#include "merge/board/BlockShapeData.h"

namespace bw {

class ModelCatalog;

/// The bullet block of a level, from 1, standing on the middle of its anchor cell.
MeshPtr BlockMesh(int level);
SpritePtr BlockPicture(int level);
/// The middle of the cell that carries a block's number, from the anchor.
Vec3 BlockLabelCell(const BlockShapeData& shape);
/// From the anchor to the middle of the box around a shape.
Vec3 ShapeCenter(const BlockShapeData& shape);

/// Recipes. The workbench is in world space; a ghost and a lid stand on their anchor cell, the rest on their middle.
namespace TableModels {

void Workbench(MeshBuilder& m);
void Tile(MeshBuilder& m);
void Slot(MeshBuilder& m, Color rim);
/// It turns about y.
void Cog(MeshBuilder& m);
/// Flat, pointing along +z.
void BeltArrow(MeshBuilder& m);
void Ghost(MeshBuilder& m, const BlockShapeData& shape);
/// What covers a locked area.
void Lid(MeshBuilder& m, const BlockShapeData& shape);
void Padlock(MeshBuilder& m);
/// The parachute's three parts; the pallet's top is at the origin.
void Pallet(MeshBuilder& m);
void Lines(MeshBuilder& m);
void Canopy(MeshBuilder& m);
inline constexpr float CanopyHeight = 5.5F;

} // namespace TableModels

/// "block/1" and up.
void AddMergeModels(ModelCatalog& catalog);

} // namespace bw
