/*
 * Fills one reward line from whichever kind of reward it is given. An initialiser sets the
 * picture, then settles the label: an amount, the mark of a new pattern, or hidden. The
 * background, the pattern outline and the experience material are only ever switched on here, so
 * an entry set up again as another kind keeps them.
 */
#include "client/town/map/encounter_reward_entry.h"

#include "client/collection/collection_links.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/item_definition.h"
#include "common/data/item_pattern.h"
#include "common/data/item_visuals.h"
#include "common/data/resource_definition.h"
#include "common/player/item.h"
#include "common/player/loot_result.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void EncounterRewardEntry::Init(const std::string& assetName) {
  SetIcon(CollectionLinks::Sprite(assetName));
  HideLabel();
}

void EncounterRewardEntry::Init(const Common::LootResult& loot) {
  std::string name = UIUtils::GetEncounterRewardPreviewIconName(loot);
  // An empty name clears the picture without a sprite lookup.
  SetIcon(name.empty() ? nullptr : CollectionLinks::Sprite(name));
  if (loot.Type == Common::LootType::Resource)
    SetAmount(loot.Amount);
  else
    HideLabel();
}

void EncounterRewardEntry::Init(const Common::ResourceAmount& resource) {
  auto definition = resource.Definition();
  SetIcon(definition ? CollectionLinks::Sprite(definition->Icon) : nullptr);
  SetAmount(resource.Quantity);
  // Node and component are both switched on, since either one left off would keep the background
  // from showing.
  if (background) {
    background->GetNode().SetActive(true);
    background->SetEnabled(true);
  }
}

void EncounterRewardEntry::InitPattern(const Common::Item& item) {
  auto visuals = item.Visuals();
  SetIcon(visuals ? CollectionLinks::Sprite(visuals->Icon) : nullptr);
  // Ownership is by the looks' row itself, as the tuning shares one row per id.
  bool owned = false;
  // Without a player, a pattern list or looks, `owned` stays false and the label reads "NEW!".
  if (auto player = CollectionLinks::Player(); player && player->ItemPatterns && visuals)
    for (const auto& pattern : *player->ItemPatterns)
      if (pattern && pattern->ItemVisuals() == visuals) owned = true;
  // An owned pattern empties the text but leaves the label's node active, unlike HideLabel.
  if (label) {
    label->GetNode().SetActive(true);
    label->SetText(owned ? "" : "NEW!");
  }
  if (patternOutline) {
    patternOutline->GetNode().SetActive(true);
    patternOutline->SetEnabled(true);
  }
}

void EncounterRewardEntry::InitPVPPlayerGold(int gold) {
  SetIcon(goldSprite);
  SetAmount(gold);
}

void EncounterRewardEntry::InitExperience(int experience) {
  SetIcon(experienceSprite);
  SetAmount(experience);
  // With no material named, the label keeps the look it has.
  if (label && !experienceLabelMaterial.empty()) label->Material = experienceLabelMaterial;
}

void EncounterRewardEntry::SetIcon(std::shared_ptr<const Platform::Sprite> sprite) {
  // A null sprite is assigned too, so an earlier picture does not stay.
  if (icon) icon->Picture = std::move(sprite);
}

void EncounterRewardEntry::SetAmount(int amount) {
  if (!label) return;
  // HideLabel may have switched the node off before. Zero is shown like any other amount.
  label->GetNode().SetActive(true);
  label->SetText(NumberExtensions::ToUIString(amount));
}

void EncounterRewardEntry::HideLabel() {
  if (label) label->GetNode().SetActive(false);
}

}  // namespace Orrindel::Client
