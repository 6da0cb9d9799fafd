/*
 * Shows a skill's cooldown and description now and at the next level, and applies the server's
 * reply to a level-up. UpdateUI compares the skill with a copy one level up, or with itself at the
 * maximum level. Unlike an item, the skill is not swapped for a new object: the reply changes the
 * same instance that the overlay and the request share. That is why the steps in the reply depend
 * on whether they need the old values or the new ones.
 */
#include "base/numbers.h"
#include "client/collection/cards/card_view_full_base.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/collection_links.h"
#include "client/collection/leveling/card_leveling_overlay.h"
#include "client/framework/utils/engine_utils.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/store_records.h"
#include "common/data/skill_definition.h"
#include "common/data/stacking_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/player/quest_events.h"
#include "common/player/skill_instance.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void SkillLevelingOverlay::Init(std::shared_ptr<Common::SkillInstance> card) {
  skill = std::move(card);
  if (cardPrefab && cardContainer && skill) {
    auto& view = SceneObjectUtils::SpawnPrefabAs<SkillCardView>(*cardPrefab, cardContainer.Get());
    view.SetNotificationDotShown(false);
    view.Init(skill, false, nullptr);
  }
  UpdateUI();
}

void SkillLevelingOverlay::UpdateUI() {
  if (!skill) return;
  bool max = skill->IsMaxLevel();
  // GetCloneAtLevel leaves the held skill as it is, so the preview can't alter the player's card.
  std::shared_ptr<Common::SkillInstance> next = max ? skill : skill->GetCloneAtLevel(skill->Level + 1);
  int experience = max ? 0 : skill->StackingDefinition()->ExperienceFromUpgrade().ForRarity(skill->Rarity());
  ShowCommon({skill->Level, next->Level, max, skill->CanLevel(), skill->LevelUpCost(), experience});

  auto definition = skill->Skill();
  auto nextDefinition = next->Skill();
  int cooldown = definition ? RoundToInt<int>(definition->Cooldown) : 0;
  // Without a next definition the current cooldown stands in, which makes the change read +0.
  int nextCooldown = nextDefinition ? RoundToInt<int>(nextDefinition->Cooldown) : cooldown;
  if (statLabel) statLabel->SetText(std::to_string(cooldown));
  // The sign is chosen apart from the number because a cooldown may drop: 12 to 10 gives "-2", 10
  // to 12 gives "+2" and no change gives "+0".
  if (statChangeLabel)
    statChangeLabel->SetText(
        max ? "MAX" : (nextCooldown < cooldown ? "-" : "+") + std::to_string(std::abs(nextCooldown - cooldown)));

  std::string oldText = definition ? definition->Description() : std::string();
  std::string newText = nextDefinition ? nextDefinition->Description() : oldText;
  // The current description stays visible at every level. The arrow, the new text and the heading
  // appear only if the next level changes the wording; at the maximum level both texts come from
  // the same skill, so they stay hidden.
  if (oldPerk) {
    oldPerk->SetText(oldText);
    oldPerk->GetNode().SetActive(true);
  }
  bool differ = newText != oldText;
  if (differ && newPerk) newPerk->SetText(newText);
  if (perkArrow) perkArrow->SetActive(differ);
  if (newPerk) newPerk->GetNode().SetActive(differ);
  if (perkLabelGO) perkLabelGO->SetActive(differ);
  if (perksContainer) perksContainer->SetActive(true);
  EngineUtils::ForceRebuildLayout(GetNode());
}

void SkillLevelingOverlay::LevelUpItem() {
  if (!skill || !BeginLevelUp(skill->LevelUpCost())) return;
  ServerRequestManager* requests = CollectionLinks::Requests();
  if (!requests) return;
  auto self = Platform::HandleOf(this);
  // The shared pointer keeps the skill alive until the reply, even if the overlay has been closed
  // by then.
  std::shared_ptr<Common::SkillInstance> card = skill;
  requests->LevelUpSkill(*skill, [self, card](const LevelUpSkillResponse& reply) {
    // Must come before UpdateSkill below: the display receives the card while it still has its old
    // level and stats.
    if (ShowSkillLevelUp) ShowSkillLevelUp(card);
    if (reply.Skill) {
      // The card is updated in place, keeping its place on the skill bar.
      int slot = card->EquippedSlot;
      card->UpdateSkill(*reply.Skill);
      card->EquippedSlot = slot;
    }
    auto player = CollectionLinks::Player();
    if (player && reply.Gold) player->UpdateResource(*reply.Gold);
    if (player) player->UpdateSkill(card);
    if (player && reply.Loot) {
      player->ApplyExperience(reply.Loot->Level, reply.Loot->NewExperience, reply.Loot->ExperienceDelta,
                              reply.Loot->TimesLeveledUp);
      if (self) self->PlayLevelUp();
    }
    auto& bus = Common::GlobalEventManager::Instance();
    // Looked up after the update, so the quest event carries the definition the card has now.
    if (auto definition = card->Skill())
      bus.SendEvent(Common::QuestEvents::UpgradeSkill, self.Get(), Common::QuestEvents::SkillParams(*definition, 1));
    bus.SendEvent(CardViewFullBase::SkillUpdatedEvent, self.Get(), card);
    if (player && reply.UnlockedFeatures) player->UpdateUnlockedFeatures(*reply.UnlockedFeatures);
    // No pointer needs replacing first, as the overlay's skill is the object just updated.
    if (self) self->UpdateUI();
  });
}

}  // namespace Orrindel::Client
