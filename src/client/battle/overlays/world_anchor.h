// Puts a node of a screen-space canvas over a point of the world, as the main camera sees it: the overlays
// over characters and the loot sparks over kills.
#pragma once

#include "platform/scene/math.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

// Moves `node` so that it sits over `world`, shifted by `shift` canvas units; false (and nothing moved) without
// a main camera or a canvas above the node.
bool PlaceOverWorldPoint(Platform::Node& node, Platform::Vec3 world, Platform::Vec2 shift = {});

}  // namespace Orrindel::Client
