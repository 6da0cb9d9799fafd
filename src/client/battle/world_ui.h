// The contract between a place's presentation controller and the HUD of that place: the battle HUD and the
// town HUD implement it, and the controller of the room holds the one it made.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/node.h"

namespace Orrindel::Common {
class Dungeon;
}

namespace Orrindel::Client {

class CharacterUILayer;
class PlayerAI;
class TownHallBuilding;

class IWorldUI {
 public:
  virtual ~IWorldUI() = default;
  // Null when the place shows no character overlays.
  virtual Client::CharacterUILayer* CharacterUILayer() = 0;
  // The parent of the town's building markers; the battle HUD has none.
  virtual Platform::Node* BuildingUILayer() = 0;
  virtual const std::map<std::string, Platform::Handle<TownHallBuilding>>& Buildings() const = 0;
  virtual void Init(const std::shared_ptr<Common::Dungeon>& dungeon) = 0;
  virtual void SetPlayer(const std::shared_ptr<PlayerAI>& ai) = 0;
  virtual void HideControls() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Orrindel::Client
