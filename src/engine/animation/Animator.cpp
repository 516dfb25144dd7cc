/*
 * Runs a state machine for each layer and writes one blended pose to the joints. Every frame a
 * layer moves its clock, raises the events it passed and may enter a following state; then the
 * layers are blended from the lowest up, over the joints' rest poses. States and joints are
 * referred to by index, since their lists can grow while event handlers run. Entering a state only
 * resets the layer's playback; the joints change at the next Pose.
 */
#include "engine/animation/Animator.h"

#include "engine/Errors.h"

namespace bw {

void Animator::AddState(AnimatorState state) {
    if (!state.clip) {
        throw GameError("The animator state \"" + state.name + "\" of " + object.Path() + " has no clip");
    }
    if (state.trigger.empty()) {
        state.trigger = state.name;
    }
    State added{std::move(state)};
    for (const JointTrack& track : added.settings.clip->tracks) {
        added.joints.push_back(JointFor(track));
    }
    Playback& layer = LayerAt(added.settings.layer);
    // A replaced state keeps its index, so a layer that is in it or starts in it goes on with the
    // new settings.
    auto place =
        std::ranges::find_if(_states, [&](const State& old) { return old.settings.name == added.settings.name; });
    if (place == _states.end()) {
        place = _states.emplace(place);
    }
    *place = std::move(added);
    if (!layer.firstState) {
        layer.firstState = layer.state = static_cast<std::size_t>(place - _states.begin());
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    for (std::size_t index = 0; index < _states.size(); ++index) {
        const AnimatorState& state = _states[index].settings;
        if (state.trigger == trigger && !(state.clip->loops && LayerAt(state.layer).state == index)) {
            Enter(index, state.fade);
        }
    }
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Enter(Require(state), seconds);
}

void Animator::Play(std::string_view state, float time) {
    const std::size_t index = Require(state);
    const AnimatorState& settings = _states[index].settings;
    Enter(index, 0);
    // Done after Enter, which sets the time to 0. In a looping clip of 1 second, 1.5 becomes 0.5.
    // Events before that point are not raised.
    LayerAt(settings.layer).time = settings.clip->TimeAfter(time);
    Pose();
}

void Animator::Rebind() {
    for (const Playback& layer : _layers) {
        if (layer.firstState) {
            Enter(*layer.firstState, 0);
        }
    }
    Pose();
}

void Animator::SetLayerWeight(int layer, float weight) {
    LayerAt(layer).weight = Clamp01(weight);
}

std::string_view Animator::CurrentState(int layer) const {
    const auto index = static_cast<std::size_t>(layer);
    if (index >= _layers.size() || !_layers[index].state) {
        return {};
    }
    return _states[*_layers[index].state].settings.name;
}

void Animator::Advance(float seconds) {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        if (_layers[layer].state) {
            AdvanceLayer(layer, seconds * std::max(speed, 0.0F));
        }
    }
    // A handler may have disabled the animator just now, and the joints are then no longer its to
    // write.
    if (IsActiveAndEnabled()) {
        Pose();
    }
}

void Animator::AdvanceLayer(std::size_t layer, float seconds) {
    // Event handlers may add states and layers, so nothing is held by reference across them.
    const std::size_t state = *_layers[layer].state;
    const SharedClip clip = _states[state].settings.clip;
    const unsigned entries = _layers[layer].entries;
    const float from = _layers[layer].time;
    const float to = from + seconds;
    // A clip that does not loop counts on past its end. `from` then lies beyond all event times,
    // which are capped at the length, so none is raised twice.
    _layers[layer].time = clip->loops ? clip->TimeAfter(to) : to;
    _layers[layer].fadeLeft = std::max(0.0F, _layers[layer].fadeLeft - seconds);

    RaiseEvents(layer, from, to);
    // A changed count means that a handler entered a state, perhaps this same one, and the rest of
    // the step is dropped. Landing exactly on the end waits for the next step, because an event
    // placed at the end has not been raised yet.
    if (to <= clip->length || _layers[layer].entries != entries) {
        return;
    }
    if (clip->loops) {
        // Covers the part after the wrap. Going from 0.9 by 0.2 in a clip of 1 second, the first
        // call took 0.9 to 1.1 and this one takes 0 to 0.1.
        RaiseEvents(layer, 0, _layers[layer].time);
    } else if (const std::string& next = _states[state].settings.next; !next.empty()) {
        const std::size_t following = Require(next);
        Enter(following, _states[following].settings.fade);
    }
}

void Animator::RaiseEvents(std::size_t layer, float from, float to) {
    const std::size_t state = *_layers[layer].state;
    const unsigned entries = _layers[layer].entries;
    // The list is read anew each round, since a handler may add or replace states.
    for (std::size_t i = 0; i < _states[state].settings.events.size() && _layers[layer].entries == entries; ++i) {
        const AnimatorState& settings = _states[state].settings;
        // An event set beyond the clip is raised at its end: 2 counts as 1 in a clip of 1 second.
        const float time = std::min(settings.events[i].time, settings.clip->length);
        if (time >= from && time < to) {
            // Passes a copy of the name, since a handler that adds a state can free the original.
            OnEvent(std::string(settings.events[i].name));
        }
    }
}

void Animator::Enter(std::size_t state, float fade) {
    Playback& layer = LayerAt(_states[state].settings.layer);
    layer.state = state;
    layer.time = 0;
    layer.fade = layer.fadeLeft = fade;
    // The fade starts from what the layer last showed, even halfway through another fade, so an
    // interrupted fade does not jump.
    layer.fadeFrom = layer.pose;
    ++layer.entries;
}

void Animator::Pose() {
    // Binds the joints added since the last call. The rest pose is read before this animator first
    // writes to the joint. A joint that is not found stays null and is not looked for again, so
    // its error is logged once.
    for (; _boundJoints < _joints.size(); ++_boundJoints) {
        Joint& joint = _joints[_boundJoints];
        joint.transform = FindJoint(joint.name);
        if (joint.transform) {
            joint.rest = JointPose::Of(*joint.transform);
        }
    }
    _pose.resize(_joints.size());
    std::ranges::transform(_joints, _pose.begin(), &Joint::rest);
    for (Playback& layer : _layers) {
        if (layer.state) {
            BlendIn(layer);
        }
    }
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        const Joint& joint = _joints[i];
        if (Transform* target = joint.transform) {
            const JointPose now = JointPose::Of(*target);
            JointPose{joint.moves ? _pose[i].position : now.position, joint.turns ? _pose[i].rotation : now.rotation,
                      joint.scales ? _pose[i].scale : now.scale}
                .ApplyTo(*target);
        }
    }
}

void Animator::BlendIn(Playback& layer) {
    const State& state = _states[*layer.state];
    const AnimationClip& clip = *state.settings.clip;
    // Starting from the result of the layers below leaves the joints that this clip does not key
    // as those layers put them.
    layer.pose = _pose;
    for (std::size_t track = 0; track < clip.tracks.size(); ++track) {
        JointPose& pose = layer.pose[state.joints[track]];
        pose = clip.tracks[track].Sample(clip.TimeAfter(layer.time), pose);
    }
    for (std::size_t i = 0; i < _pose.size(); ++i) {
        // Joints added after the fade began have nothing to fade from and take the new pose at
        // once. `fade` is above 0 whenever `fadeLeft` is. With a fade of 0.2 and 0.05 left, the
        // new pose counts for 0.75.
        if (layer.fadeLeft > 0 && i < layer.fadeFrom.size()) {
            layer.pose[i] = Mix(layer.fadeFrom[i], layer.pose[i], 1 - layer.fadeLeft / layer.fade);
        }
        _pose[i] = Mix(_pose[i], layer.pose[i], layer.weight);
    }
}

// Joints are shared by name between states and layers. They are appended and not removed, so the
// indexes that states hold stay valid.
std::size_t Animator::JointFor(const JointTrack& track) {
    auto joint = std::ranges::find(_joints, track.joint, &Joint::name);
    if (joint == _joints.end()) {
        joint = _joints.insert(joint, {track.joint});
    }
    joint->moves |= !track.positions.empty();
    joint->turns |= !track.rotations.empty();
    joint->scales |= !track.scales.empty();
    return static_cast<std::size_t>(joint - _joints.begin());
}

std::size_t Animator::Require(std::string_view state) const {
    const auto found = std::ranges::find_if(_states, [&](const State& each) { return each.settings.name == state; });
    if (found == _states.end()) {
        throw GameError(object.Path() + " has no animator state \"" + std::string(state) + "\"");
    }
    return static_cast<std::size_t>(found - _states.begin());
}

// Adds the layers up to this one, the lowest at full weight. Growth can move them, so a reference
// lasts only until a higher layer is added.
Animator::Playback& Animator::LayerAt(int layer) {
    const auto index = static_cast<std::size_t>(layer);
    while (_layers.size() <= index) {
        const float weight = _layers.empty() ? 1 : 0;
        _layers.emplace_back().weight = weight;
    }
    return _layers[index];
}

} // namespace bw
