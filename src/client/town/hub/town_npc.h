// One of the townsfolk standing in the town's environment: a view of a display character that takes no part
// in the room's simulation, repeats an emote to catch the player's eye and opens something when tapped. The
// environment's template places them; the town hub controller initialises them once the environment has
// loaded and shows or hides each by its availability. The kinds (trainers, the quest giver, the blacksmith, the
// quartermaster) derive from it.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "base/fields.h"
#include "client/battle/views/character_view.h"

namespace Orrindel::Common {
class EmoteDefinition;
}

namespace Orrindel::Client {

class WorldController;

class TownNPC : public CharacterView {
 public:
  static constexpr float EmoteFrequency = 3.0f;  // seconds between two plays of a repeating emote
  static constexpr float RandomDelay = -1;       // SetEmote's default: a random 0 to 3 s

  // Set in the template.
  std::string definitionId;  // an ally definition; a trainer's skill class for a trainer
  bool faceLeft = false;

  static constexpr auto Fields() {
    using T = TownNPC;
    return std::tuple_cat(CharacterView::Fields(),
                          std::tuple{Field{"definitionId", &T::definitionId}, Field{"faceLeft", &T::faceLeft}});
  }

  // Builds the display character; destroys the NPC when its definition is missing.
  virtual void Init(WorldController& worldController);
  virtual void InitComplete() {}
  virtual bool IsAvailable() const { return true; }

  const std::shared_ptr<Common::EmoteDefinition>& Emote() const { return emote; }
  float EmoteTimer() const { return emoteTimer; }
  bool LoopEmote() const { return loopEmote; }

 protected:
  // Null stops emoting. A negative delay draws one between 0 and 3 s, so that NPCs do not emote in step.
  void SetEmote(std::shared_ptr<Common::EmoteDefinition> def, float initialDelay = RandomDelay, bool loop = true);
  // Binds the view to a display character of the definition: level 1, no dungeon, following none of its events.
  void BindDisplayCharacter(WorldController& worldController, std::shared_ptr<Common::CharacterDefinition> def);
  // The emote timer, then the view's own idling and facing.
  void OnFrame() override;

 private:
  std::shared_ptr<Common::EmoteDefinition> emote;
  float emoteTimer = 0;
  bool loopEmote = true;
};

}  // namespace Orrindel::Client
