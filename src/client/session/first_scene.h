// The game's first scene, the same for the program and for the tests that play it: the world's main camera
// with its follow, fit and shake, the touch surface of the ground, and the main canvas with start-up's
// splash, its Bootstrap and the screen stack. Spawning it starts the load chain on the next frame.
#pragma once

namespace Orrindel::Platform {
class Assets;
class Scene;
}  // namespace Orrindel::Platform

namespace Orrindel::Client {

void SpawnFirstScene(Platform::Assets& assets, Platform::Scene& scene);

}  // namespace Orrindel::Client
