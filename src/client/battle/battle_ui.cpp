// The HUD's creation, its binding to the dungeon and the player, the skill buttons and the battle menu.
#include "client/battle/battle_ui.h"

#include <algorithm>
#include <cmath>

#include "client/battle/player_ai.h"
#include "client/battle/world_services.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/emote_definition.h"
#include "common/data/skill_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/skill_utils.h"
#include "platform/app/application.h"

namespace Orrindel::Client {

namespace {
// The delegate has no callable, only the HUD as its target. That target is all that ties it to the
// listener registered in OnEnabled, so both must be built with the same object.
const Common::EventManager::HandleEventDelegate PrizeListener(BattleUI* ui) {
  return Common::EventManager::HandleEventDelegate::Of(ui, {});
}
}  // namespace

// The negated comparison sends a zero, negative or NaN duration to 0 before the division. With 3
// seconds left of 12 the fill is 0.25; a remaining time above the duration gives 1, and one below
// zero gives 0.
float BattleUI::CooldownFill(double remainingTime, double duration) {
  if (!(duration > 0)) return 0;
  return static_cast<float>(std::clamp(remainingTime / duration, 0.0, 1.0));
}

Client::CharacterUILayer* BattleUI::CharacterUILayer() { return characterUILayer.Get(); }

void BattleUI::OnCreated() {
  // Content checks spawn the HUD with no application running; the tray template is checked on its own.
  if (emoteTrayPrefab && emoteAnchor && Platform::Application::Current())
    emoteTray = Platform::HandleOf(&SceneObjectUtils::SpawnPrefabAs<EmoteTray>(*emoteTrayPrefab, emoteAnchor.Get()));
  // The animator stays off until the prize progress event switches it on and plays its state, so
  // the round container does not animate when the HUD appears.
  if (roundContainerAnimator) roundContainerAnimator->SetEnabled(false);
  if (container && DeviceUtils::IsIPhoneX()) DeviceUtils::Nudge(*container, 20, -10, -20, 10);
}

void BattleUI::OnEnabled() {
  auto self = Platform::HandleOf(this);
  Common::GlobalEventManager::Instance().AddListener(
      PrizeRewardProgressStartedEvent,
      Common::EventManager::HandleEventDelegate::Of(this, [self](std::string_view, Object*, const std::any&) {
        if (!self || !self->roundContainerAnimator) return;
        self->roundContainerAnimator->SetEnabled(true);
        self->roundContainerAnimator->Play("round_container");
      }));
}

void BattleUI::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(PrizeRewardProgressStartedEvent, PrizeListener(this));
}

void BattleUI::OnDestroyed() { Unsubscribe(); }

// Does nothing before the first Init. Each dungeon event that Init subscribes to has its removal
// here, so a subscription added there needs a matching line in this method.
void BattleUI::Unsubscribe() {
  if (!dungeon) return;
  dungeon->OnWaveCleared.RemoveTarget(this);
  dungeon->OnWaveStarted.RemoveTarget(this);
  dungeon->OnPreBattleAction.RemoveTarget(this);
  dungeon->OnTeamRespawnStarted.RemoveTarget(this);
  dungeon->OnBattleReady.RemoveTarget(this);
}

// Needs a non-null dungeon, which is dereferenced at once. The old subscriptions are dropped
// before the pointer is replaced, because Unsubscribe works on the stored dungeon; a second Init
// would otherwise leave handlers on the previous one, or double them on the same one.
void BattleUI::Init(const std::shared_ptr<Common::Dungeon>& presented) {
  Unsubscribe();
  dungeon = presented;
  using Common::Dungeon;
  // The handlers capture a handle and test it, so an event that arrives after the HUD is gone does
  // nothing.
  auto self = Platform::HandleOf(this);
  dungeon->OnWaveCleared.Add(Delegate<Dungeon&, int, Common::CharacterFaction>::Of(
      this, [self](Dungeon&, int, Common::CharacterFaction winner) {
        if (self) self->OnWaveCleared(winner);
      }));
  dungeon->OnWaveStarted.Add(Delegate<Dungeon&, int>::Of(this, [self](Dungeon&, int wave) {
    if (self) self->OnWaveStarted(wave);
  }));
  dungeon->OnPreBattleAction.Add(Delegate<Dungeon&, const std::optional<std::string>&>::Of(
      this, [self](Dungeon&, const std::optional<std::string>& message) {
        if (self) self->OnPreBattleAction(message);
      }));
  dungeon->OnTeamRespawnStarted.Add(Delegate<Dungeon&, Common::CharacterFaction, DateTime>::Of(
      this, [self](Dungeon&, Common::CharacterFaction faction, DateTime at) {
        if (self) self->OnTeamRespawnStarted(faction, at);
      }));
  dungeon->OnBattleReady.Add(Delegate<Dungeon&>::Of(this, [self](Dungeon&) {
    if (self) self->OnBattleReady();
  }));
  if (infoButton) infoButton->SetActive(ConfigurationManager::Instance().IsDevelopmentBuild());
  bool pvp = dungeon->IsPVP();
  if (pvpContainerGO) pvpContainerGO->SetActive(pvp);
  if (bossContainerGO) bossContainerGO->SetActive(!pvp);
  // In an arena battle input starts out blocked, and OnPreBattleAction lifts the block when it
  // gets an empty message. Other dungeons start with input open.
  if (tapBlocker) tapBlocker->BlocksInput = pvp;
}

void BattleUI::WriteSide(bool attackerSide, const std::string& nameMarkup, int level) {
  auto& name = attackerSide ? player1Name : player2Name;
  auto& levelLabel = attackerSide ? player1Level : player2Level;
  if (name) name->SetText(nameMarkup);
  if (levelLabel) levelLabel->SetText(std::to_string(level));
}

// Passing the current AI again returns early, so its buttons are not spawned a second time. A null
// after a real AI clears the field, which stops the per-frame refresh, and still shows the combat
// controls.
void BattleUI::SetPlayer(const std::shared_ptr<PlayerAI>& ai) {
  if (ai == playerAI) return;
  playerAI = ai;
  if (playerAI) {
    // Without an owner or a player the labels keep their text, but the AI setting and the emote
    // tray are still set up.
    auto character = playerAI->Owner();
    if (auto player = WorldServices::Current().GetPlayer(); player && character)
      WriteSide(character->Faction() == Common::CharacterFaction::Attacker, UIUtils::GetFormattedPlayerName(*player),
                player->Level());
    playerAI->SetAllowAISkills(DeviceUtils::AutoPlay());
    if (character) character->SetInitialCooldowns();
    CreateSkillButtons();
    if (auto* tray = emoteTray.Get()) {
      EmoteList combat;
      if (auto tuning = Common::Tuning::Current(); tuning && tuning->Emotes)
        for (const auto& [id, emote] : *tuning->Emotes)
          if (emote && emote->Group == Common::EmoteGroup::Combat) combat.push_back(emote);
      // A stable sort keeps emotes with equal SortOrder in the order in which the tuning's
      // collection yielded them.
      std::stable_sort(combat.begin(), combat.end(),
                       [](const auto& a, const auto& b) { return a->SortOrder < b->SortOrder; });
      tray->Init(playerAI, std::move(combat));
    }
  }
  if (combatControls) combatControls->SetActive(true);
}

// Spawns one button per usable slot. It relies on playerAI being set first, and without an owner
// or a button prefab it creates nothing.
void BattleUI::CreateSkillButtons() {
  auto character = playerAI ? playerAI->Owner() : nullptr;
  if (!character || !skillButtonPrefab) return;
  auto skills = character->EquippedActiveSkills();
  // The containers are filled from the last equipped skill to the first. With skills A, B, C, D
  // and three containers, D goes to slot 0, C to 1 and B to 2, while A gets no button.
  std::reverse(skills.begin(), skills.end());
  for (size_t i = 0; i < skills.size(); ++i) {
    const auto& skill = skills[i];
    // The index still advances past an empty or passive entry, so its container stays empty and
    // the later skills keep their slots.
    if (!skill || skill->IsOfCategory(Common::SkillCategory::Passive)) continue;
    if (i >= skillContainers.size() || !skillContainers[i]) continue;  // more skills than the HUD has slots
    SkillButton& button = SceneObjectUtils::SpawnPrefabAs<SkillButton>(*skillButtonPrefab, skillContainers[i].Get());
    button.Init(skill);
    skillButtons.push_back(Platform::HandleOf(&button));
  }
}

void BattleUI::OnFrame() {
  if (playerAI) RefreshSkillButtons();
}

// Needs a non-null playerAI, which OnFrame checks. When the AI has no owner, the buttons keep the
// state of the last refresh.
void BattleUI::RefreshSkillButtons() {
  auto character = playerAI->Owner();
  if (!character) return;
  for (const auto& handle : skillButtons) {
    SkillButton* button = handle.Get();
    if (!button || !button->Skill()) continue;
    const auto& skill = *button->Skill();
    // Locked and interactable are set separately: the lock follows only the skill's tag
    // requirements, and a skill without any is never locked. Interactable also needs the AI to
    // have control.
    button->SetIsLocked(!skill.TagRequirements.empty() && !character->CheckTags(skill.TagRequirements));
    button->SetInteractable(character->CanUseSkill(skill) && playerAI->HasControl());
    auto cooldown = character->GetSkillCooldown(skill);
    button->SetCooldown(cooldown ? CooldownFill(cooldown->RemainingTime, cooldown->Duration) : 0.0f);
  }
}

// Repeats the test that makes a button interactable, since the character's state or the control
// may have changed after the last frame's refresh.
void BattleUI::OnSkillButtonPressed(const std::shared_ptr<Common::SkillDefinition>& skill) {
  if (!skill || !playerAI || !playerAI->HasControl()) return;
  auto character = playerAI->Owner();
  if (!character || !character->CanUseSkill(*skill)) return;
  if (skill->RequiresTarget()) {
    // The player's selected target wins over the character's current one. Both may be null, in
    // which case null is what UseSkill receives.
    auto target = playerAI->SelectedTarget();
    playerAI->UseSkill(skill, target ? target : character->Target());
  } else {
    Common::SkillUtils::ExecuteSkill(skill, character, nullptr);
  }
}

// Init sets the info button's visibility again, and SetPlayer brings back the combat controls when
// it is given a different AI.
void BattleUI::HideControls() {
  if (combatControls) combatControls->SetActive(false);
  if (infoButton) infoButton->SetActive(false);
}

void BattleUI::ShowReturnToTown() {
  if (returnToTownButton) returnToTownButton->SetActive(true);
}

// The button is hidden before the load begins, so it cannot be pressed again meanwhile. If no
// loader is set, nothing is loaded.
void BattleUI::OnReturnToTown() {
  if (returnToTownButton) returnToTownButton->SetActive(false);
  if (auto& load = WorldServices::Current().LoadTownHall) load();
}

void BattleUI::Destroy() { GetNode().Destroy(); }

void BattleUI::OnInfoButton() {
  // The build is checked here as well as in Init, so the menu stays closed in other builds however
  // this method is reached.
  if (!ConfigurationManager::Instance().IsDevelopmentBuild() || !dungeon || dungeon->IsBattleOver()) return;
  auto attackers =
      dungeon->Characters.GetPlayerCharactersByFaction(static_cast<int>(Common::CharacterFaction::Attacker));
  auto defenders =
      dungeon->Characters.GetPlayerCharactersByFaction(static_cast<int>(Common::CharacterFaction::Defender));
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  // The menu compares the first player character of each side and needs both. When either side has
  // none, the exit prompt below is shown instead.
  if (!attackers.empty() && !defenders.empty()) {
    auto& popup = manager->SpawnPopup<UIPopup>("ui/dungeons/battle_menu", true);
    if (auto* info = popup.GetNode().FindDown<IDungeonInfoUI>(true))
      info->Init(dungeon, attackers.front(), defenders.front());
    return;
  }
  manager->ShowAlert(
      "Exit Battle", "Are you sure you want to exit battle and return to Town Hall?", "Exit Battle",
      [] {
        if (auto& load = WorldServices::Current().LoadTownHall) load();
      },
      "Stay", [] {}, true);
}

}  // namespace Orrindel::Client
