#pragma once

#include "content/run/Formation.h"
#include "content/run/LevelLayout.h"
#include "content/run/Surroundings.h"
#include "run/formation/SnakeBody.h"
#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"
#include "support/GameTest.h"

namespace bw {

/// A fixture with the real formation standing at the start of a plain track.
class RunTest : public GameTest {
protected:
    /// `pieces` are entries as in a level file; `columns` are the bullets in each, from the left.
    void Load(const std::vector<int>& columns, const std::string& pieces = {}, const Template<>& more = {}) {
        const LevelLayout layout(ParseData("preset = 1\nfinish = { z = 400 }\npieces = [" + pieces + "]"));
        LoadLevel([=](SceneObject& root) {
            BuildFormation(root);
            AddTrack(root, -20, 400);
            for (const TrackPiece& piece : layout.pieces) {
                AddTrackPiece(root, piece);
            }
            if (more) {
                more(root);
            }
        });
        for (const int bullets : columns) {
            SnakeHead& column = Snake().CreateHead();
            for (int i = 0; i < bullets; ++i) {
                column.AddBody(false, false);
            }
        }
        Snake().PositionHeads(0, false);
        Snake().RaiseBulletCountEvent();
    }

    /// Runs along the line `x` until the front has reached `z`, or the formation has stopped.
    void RunTo(float z, float x = 0) {
        Snake().EnableMovement();
        Snake().LockOnXAxis(x);
        while (Snake().CanMove() && Snake().transform.Position().z < z) {
            RunFrames();
        }
    }

    static SnakeController& Snake() { return *SnakeController::Instance(); }
    static SnakeHead& Column(int index) { return *Snake().GetSnakeHeads().at(index); }

    static std::vector<int> Columns() {
        std::vector<int> counts;
        for (const SnakeHead* column : Snake().GetSnakeHeads()) {
            counts.push_back(column->GetBodyCount());
        }
        return counts;
    }
};

} // namespace bw
