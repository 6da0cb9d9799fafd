/*
 * Ties a townsperson to the trainer of the skill class named by its definitionId. The choice of a
 * trainer arrives as a global event, and an enabled NPC compares the chosen trainer with its own
 * to pick its arrow and emote. A tap opens the trainer card and hands it the skill class.
 * SkillClass answers null for an unknown class; code that cannot go on without one uses
 * RequireSkillClass, which throws.
 */
#include "client/town/hub/trainer_npc.h"

#include <algorithm>

#include "base/error.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/ui/ui_overlay.h"
#include "client/town/hub/town_hub_links.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "common/data/emote_definition.h"
#include "common/data/skill_class.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/foundation/random_utils.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {
std::shared_ptr<Common::EmoteDefinition> EmoteOf(std::string_view id) {
  return Common::Tuning::GetDefById(Common::Tuning::Current()->Emotes, id);
}
std::shared_ptr<Common::EmoteDefinition> RandomEmote(std::initializer_list<std::string_view> ids) {
  std::vector<std::string_view> choices(ids);
  return EmoteOf(Common::RandomUtils::RandomItem(choices));
}
// Covers a missing session as well as a missing player, so callers test only for null.
std::shared_ptr<Common::Player> LocalPlayer() {
  return TownSession::IsInstalled() ? TownSession::Current().Player() : nullptr;
}
}  // namespace

std::shared_ptr<Common::SkillClass> TrainerNPC::SkillClass() const {
  auto tuning = Common::Tuning::Current();
  if (!tuning || !tuning->SkillClasses) return nullptr;
  // The match is on the entry's own Id, not on the table's key, and null entries are passed over.
  for (const auto& [id, skillClass] : *tuning->SkillClasses)
    if (skillClass && skillClass->Id == definitionId) return skillClass;
  return nullptr;
}

std::shared_ptr<Common::SkillClass> TrainerNPC::RequireSkillClass() const {
  auto skillClass = SkillClass();
  if (!skillClass) throw InvalidOperationError("The trainer NPC names no skill class: " + definitionId);
  return skillClass;
}

bool TrainerNPC::IsAvailable() const {
  auto player = LocalPlayer();
  // Without a player the answer is false before the class is looked up, so an unknown class throws
  // only once there is a player.
  return player && player->IsFeatureUnlocked(RequireSkillClass()->FeatureId);
}

// Does not call the base Init, which would look definitionId up among the ally definitions. The
// player's level is read once, here; without a player the trainer is shown for level 1.
void TrainerNPC::Init(WorldController& worldController) {
  auto trainer = RequireSkillClass()->Trainer();
  if (!trainer) throw InvalidOperationError("The skill class " + definitionId + " has no trainer.");
  auto player = LocalPlayer();
  BindDisplayCharacter(worldController, trainer->ForLevel(player ? player->Level() : 1));
}

void TrainerNPC::InitComplete() {
  auto player = LocalPlayer();
  auto hired = player ? player->Trainer() : nullptr;
  // Compares pointers, not ids. The test of `hired` keeps a player without a trainer from matching
  // a class without one.
  ShowSelectedArrow(hired && hired == RequireSkillClass()->Trainer());
}

void TrainerNPC::ShowSelectedArrow(bool show) {
  if (CharacterOverlayUI* overlay = OverlayUI()) overlay->ToggleSelectedArrow(show);
}

void TrainerNPC::SetEmoteWave() { SetEmote(EmoteOf("npc_trainer_wave")); }

void TrainerNPC::OnEnabled() {
  TownNPC::OnEnabled();
  Common::GlobalEventManager::Instance().AddListener(TrainerSelectedEvent, this, &TrainerNPC::OnTrainerSelected);
}

void TrainerNPC::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(TrainerSelectedEvent, this, &TrainerNPC::OnTrainerSelected);
  TownNPC::OnDisabled();
}

void TrainerNPC::OnTrainerSelected(std::string_view, Object*, const std::any& data) {
  // The pointer form of any_cast gives null for another payload type instead of throwing, so such
  // an event counts as the choice of someone else.
  const auto* chosen = std::any_cast<std::shared_ptr<Common::TrainerDefinition>>(&data);
  auto own = RequireSkillClass()->Trainer();
  bool isOwn = chosen && *chosen && *chosen == own;
  // The chosen trainer's answer below is played directly and sets no timed emote, so a repeating
  // wave has to be stopped here.
  SetEmote(nullptr);
  ShowSelectedArrow(isOwn);
  // The others answer once, as loop is false, each after its own delay of 0.5 to 3 s, so that they
  // do not all react together.
  if (isOwn)
    PlayEmote(RandomEmote({"hello", "good_game", "laugh"}));
  else
    SetEmote(RandomEmote({"sad", "me_gusta", "npc_trainer_wave"}),
             static_cast<float>(Common::RandomUtils::Range(0.5, 3.0)), false);
}

void TrainerNPC::HandleClick() {
  if (!IsAvailable()) return;
  // A tap ends the wave even when the tutorial then refuses to open the card.
  SetEmote(nullptr);
  if (TutorialController* tutorial = TutorialController::Instance(); tutorial && tutorial->IsTutorialActive()) {
    auto permitted = tutorial->PermittedActions();
    if (std::find(permitted.begin(), permitted.end(), ClickTrainerAction) == permitted.end()) return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  UIOverlay* overlay = TownHubLinks::OpenOverlay(TrainerOverlayTemplate);
  // The overlay is null when it could not be opened, and calling an empty std::function would
  // throw, so both are tested.
  if (overlay && TownHubLinks::InitTrainerSelection) TownHubLinks::InitTrainerSelection(*overlay, RequireSkillClass());
}

}  // namespace Orrindel::Client
