/*
 * Gives a townsperson its display character and runs its emote timer. Init finds the definition
 * and binds the view; SetEmote arms a countdown that OnFrame runs down, and at zero the emote
 * plays and is either rearmed or dropped.
 */
#include "client/town/hub/town_npc.h"

#include "base/log.h"
#include "client/battle/world_controller.h"
#include "common/data/character_definition.h"
#include "common/data/emote_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/character.h"
#include "platform/scene/clock.h"

namespace Orrindel::Client {

void TownNPC::Init(WorldController& worldController) {
  auto tuning = Common::Tuning::Current();
  auto definition = tuning ? Common::Tuning::TryGetDefById(tuning->AllyDefinitions, definitionId) : nullptr;
  if (!definition) {
    Log::Error("Could not find character definition for NPC: {}", definitionId);
    GetNode().Destroy();
    return;
  }
  BindDisplayCharacter(worldController, std::move(definition));
}

void TownNPC::BindDisplayCharacter(WorldController& worldController, std::shared_ptr<Common::CharacterDefinition> def) {
  auto display = Common::Character::Create(0, 1, std::move(def), nullptr);
  CharacterView::Init(&worldController, std::move(display), std::string(), TrackingStyle::None, faceLeft);
}

void TownNPC::SetEmote(std::shared_ptr<Common::EmoteDefinition> def, float initialDelay, bool loop) {
  emote = std::move(def);
  loopEmote = loop;
  // Only the exact value of RandomDelay draws a delay; another is used as given, so 0 plays on the
  // next frame.
  emoteTimer = initialDelay == RandomDelay ? static_cast<float>(Common::RandomUtils::Range(0.0, 3.0)) : initialDelay;
}

void TownNPC::OnFrame() {
  if (emote) {
    emoteTimer -= static_cast<float>(GetClock().DeltaTime());
    if (emoteTimer <= 0) {
      auto playing = emote;  // PlayEmote may reach code that changes the emote
      // Timer and emote are settled before the play, so that a SetEmote made during it is not
      // overwritten. The overshoot is dropped: a timer at -0.02 restarts at 3.0, not 2.98.
      emoteTimer = EmoteFrequency;
      if (!loopEmote) emote = nullptr;
      PlayEmote(playing);
    }
  }
  CharacterView::OnFrame();
}

}  // namespace Orrindel::Client
