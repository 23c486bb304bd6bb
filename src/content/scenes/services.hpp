/// The unseen objects that scenes have in common.
#pragma once

#include "content/prelude.hpp"
#include "engine/render/camera_rig.hpp"

namespace content {

/// The game manager, the audio and their like. Every scene begins with these.
void AddServices(Scene& scene);

/// The pools of XP orbs and floating numbers, for every scene in which something can be hurt.
void AddActorPools(Scene& scene);

/// The main camera, framed for a fight. The caller gives it a target.
CameraRig& AddFightCamera(Scene& scene);

}  // namespace content
