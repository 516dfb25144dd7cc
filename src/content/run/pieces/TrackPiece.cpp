#include "content/run/pieces/TrackPiece.h"

namespace bw {

TrackPiece ReadTrackPiece(const DataNode& entry, Limits stretch) {
    TrackPiece piece;
    piece.z = entry.Float("z", stretch);
    return piece;
}

SceneObject& AddTrackPiece(SceneObject& parent, const TrackPiece& piece) {
    return parent.AddChild("Piece", {piece.x, piece.y, piece.z});
}

} // namespace bw
