#pragma once

#include "engine/animation/Animated.h"

#include <optional>
#include <string_view>

namespace bw {

/// A named moment of a state, `time` seconds into its clip.
struct AnimationEvent {
    std::string name;
    float time = 0;
};

struct AnimatorState {
    std::string name;
    SharedClip clip;
    /// The trigger that enters this state from any other of its layer; the state's own name when empty.
    std::string trigger{};
    /// The state that follows a clip that does not loop; when empty the last pose is held.
    std::string next{};
    /// Seconds over which it fades in.
    float fade = 0.15F;
    int layer = 0;
    std::vector<AnimationEvent> events{};
};

/// Poses the joints below its object from named states. Each layer starts in the first state added to it; an upper
/// layer overrides the joints that its clip keys, by its weight, which starts at 0. Joints are rewritten every frame
/// before late updates, so turn a spine in `LateUpdate`, and disable the animator to let physics have them. Triggers
/// also work while it is disabled or inactive, and it goes on where it stopped.
///
///     animator.AddState({.name = "idle", .clip = idle});
///     animator.AddState({.name = "fire", .clip = fire, .next = "idle", .events = {{"Eject", 0.1F}}});
///     animator.OnEvent.Subscribe(this, [this](const std::string& name) { ... });
///     animator.SetTrigger("fire");
class Animator : public Animated {
public:
    /// Raised for each event of a state that its clip passes. A state that is left early drops the rest.
    Event<const std::string&> OnEvent;
    /// Multiplies the passing of time; not negative.
    float speed = 1;

    /// Replaces the state of that name, if there is one.
    void AddState(AnimatorState state);

    /// Fades to the states with this trigger; one that no state has is ignored. A loop that is already playing goes
    /// on, any other clip starts again.
    void SetTrigger(std::string_view trigger);
    /// Starts the state from its beginning. Throws `GameError` for an unknown one.
    void CrossFade(std::string_view state, float seconds);
    /// Cuts to the state, `time` seconds into it, and poses the joints at once.
    void Play(std::string_view state, float time = 0);
    /// Cuts every layer back to its first state. The weights stay.
    void Rebind();

    void SetLayerWeight(int layer, float weight);
    /// Empty for a layer without states.
    std::string_view CurrentState(int layer = 0) const;

private:
    struct Joint {
        std::string name;
        Ref<Transform> transform{};
        JointPose rest{};
        /// Channels that no clip keys are left to others.
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    struct State {
        AnimatorState settings;
        /// For each track of the clip, its place in `_joints`.
        std::vector<std::size_t> joints{};
    };
    struct Playback {
        std::optional<std::size_t> firstState;
        std::optional<std::size_t> state;
        float weight = 0;
        float time = 0;
        float fade = 0;
        float fadeLeft = 0;
        /// Counts the states entered, to notice one entered by an event's handler.
        unsigned entries = 0;
        /// The layer's last result, and what that was when the running fade began.
        std::vector<JointPose> pose;
        std::vector<JointPose> fadeFrom;
    };

    void Advance(float seconds) override;
    void AdvanceLayer(std::size_t layer, float seconds);
    void RaiseEvents(std::size_t layer, float from, float to);
    void Enter(std::size_t state, float fade);
    void Pose();
    void BlendIn(Playback& layer);
    std::size_t JointFor(const JointTrack& track);
    std::size_t Require(std::string_view state) const;
    Playback& LayerAt(int layer);

    std::vector<Joint> _joints;
    std::size_t _boundJoints = 0;
    std::vector<State> _states;
    std::vector<Playback> _layers;
    std::vector<JointPose> _pose;
};

} // namespace bw
