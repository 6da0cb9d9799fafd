// What the character views need of the session, the content and the audio, which they reach through this one
// table so that views run wherever they are shown: in a battle, in the town, in a preview or under test. The
// session fills it when it starts; a member left empty does without (no sound, no shake, no tutorial, no local
// character), except the spawns, which throw AssetError naming the asset when nothing can spawn it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/promise.h"
#include "platform/scene/handle.h"
#include "platform/scene/node.h"

namespace Orrindel::Common {
class Character;
}

namespace Orrindel::Client {

struct ViewServices {
  // An asset of the bundles by name (a rig, an effect, a projectile) spawned under `parent` on the named layer
  // (empty: the parent's).
  std::function<Platform::Node&(std::string_view name, Platform::Node* parent, std::string_view layer)> SpawnAsset;
  // The same over later frames; the promise gives the copy or fails with its error.
  std::function<Promise<Platform::Handle<Platform::Node>>(std::string name, Platform::Handle<Platform::Node> parent)>
      SpawnAssetAsync;
  // A wait on the game's promise timer, in seconds.
  std::function<Promise<void>(double seconds)> Wait;
  std::function<void(std::string_view soundId, double delaySeconds)> PlaySound;
  // Shakes the main camera.
  std::function<void(double magnitude, double seconds)> ShakeCamera;
  // The character of the signed-in player in the current place, or null.
  std::function<std::shared_ptr<Common::Character>()> LocalCharacter;
  std::function<void(std::string_view eventName, Object* sender)> SendTutorialEvent;
  // The banner that names a boss as it enters.
  std::function<void(const std::string& name)> ShowBossName;

  static ViewServices& Current();

  // Helpers that apply the rules above.
  Platform::Node& Spawn(std::string_view name, Platform::Node* parent, std::string_view layer = {}) const;
  Promise<Platform::Handle<Platform::Node>> SpawnAsync(std::string name, Platform::Handle<Platform::Node> parent) const;
  Promise<void> WaitFor(double seconds) const;
  std::shared_ptr<Common::Character> Local() const { return LocalCharacter ? LocalCharacter() : nullptr; }
};

}  // namespace Orrindel::Client
