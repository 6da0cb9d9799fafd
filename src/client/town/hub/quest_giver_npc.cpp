/*
 * Shows the state of the player's quests as an emote over a townsperson and opens the quests popup
 * on a tap. The emote is worked out afresh from the quest tracker at Init and at each quest event
 * while enabled, so no quest state is kept here. A second townsperson is available only once
 * crafting is unlocked.
 */
#include "client/town/hub/quest_giver_npc.h"

#include "client/framework/audio/audio_manager.h"
#include "client/town/hub/town_hub_links.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/data/emote_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void QuestGiverNPC::Init(WorldController& worldController) {
  TownNPC::Init(worldController);
  // The base Init may have destroyed this component, and then no emote may be set on it.
  if (!IsDestroyed()) UpdateState();
}

void QuestGiverNPC::UpdateState() {
  QuestTrackerManager* quests = QuestTrackerManager::Instance();
  const char* emoteId = nullptr;
  // New quests win over claimable rewards: with both waiting, "npc_quest_new" is shown. With
  // neither, or no tracker, null is passed on.
  if (quests && quests->HasNew())
    emoteId = "npc_quest_new";
  else if (quests && quests->HasClaimable())
    emoteId = "npc_quest_reward";
  SetEmote(emoteId ? Common::Tuning::GetDefById(Common::Tuning::Current()->Emotes, emoteId) : nullptr);
}

void QuestGiverNPC::OnEnabled() {
  TownNPC::OnEnabled();
  auto& bus = Common::GlobalEventManager::Instance();
  bus.AddListener(QuestsClosedEvent, this, &QuestGiverNPC::OnQuestsChanged);
  bus.AddListener(QuestsUpdatedEvent, this, &QuestGiverNPC::OnQuestsChanged);
}

void QuestGiverNPC::OnDisabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  bus.RemoveListener(QuestsClosedEvent, this, &QuestGiverNPC::OnQuestsChanged);
  bus.RemoveListener(QuestsUpdatedEvent, this, &QuestGiverNPC::OnQuestsChanged);
  // The base is enabled first and disabled last, so the quest listeners exist only while the base
  // is enabled.
  TownNPC::OnDisabled();
}

void QuestGiverNPC::OnQuestsChanged(std::string_view, Object*, const std::any&) { UpdateState(); }

void QuestGiverNPC::HandleClick() {
  if (TutorialController* tutorial = TutorialController::Instance(); tutorial && tutorial->IsTutorialActive()) return;
  TownHubLinks::OpenPopup(QuestsTemplate, true);
  if (AudioManager* audio = AudioManager::Instance(); audio && !onClickAudioClip.empty())
    audio->PlaySound(onClickAudioClip);
}

bool BlacksmithNPC::IsAvailable() const {
  // No session or no player counts as locked.
  auto player = TownSession::IsInstalled() ? TownSession::Current().Player() : nullptr;
  return player && player->IsFeatureUnlocked(CraftingFeature);
}

}  // namespace Orrindel::Client
