/*
 * Fills the reward cards of the loot reveal from the loot they are given. The item, skill and look
 * cards spawn a card view inside their container, while the resource and experience cards write
 * straight to their own labels and images. The experience card also runs an animation that OnFrame
 * advances each frame. When the reward raised the level, that animation leads to the level-up
 * splash, and closing the splash starts a second fill for the new level.
 */
#include "client/collection/loot/loot_cards.h"

#include "client/collection/cards/full_card_views.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/collection_links.h"
#include "client/collection/level_up/level_up_splash.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/level_definition.h"
#include "common/data/resource_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"

namespace Orrindel::Client {

std::string LootCountText(const std::string& amount) { return "<size=-6>x</size>" + amount; }

void ItemLootCard::Init(std::shared_ptr<Common::Item> item, int quantityToShow) {
  // Set before the template check, so the count shows even when no card can be spawned.
  if (countLabel) countLabel->SetText(LootCountText(std::to_string(quantityToShow)));
  if (!itemPrefab || !cardContainer) return;
  auto& view = SceneObjectUtils::SpawnPrefabAs<ItemCardView>(*itemPrefab, cardContainer.Get());
  view.Init(std::move(item), false, nullptr);
}

void SkillRewardCard::Init(std::shared_ptr<Common::SkillInstance> skill, int quantity) {
  if (countLabel) countLabel->SetText(LootCountText(std::to_string(quantity)));
  if (!skillPrefab || !cardContainer) return;
  auto& view = SceneObjectUtils::SpawnPrefabAs<SkillCardView>(*skillPrefab, cardContainer.Get());
  view.SetNotificationDotShown(false);
  view.Init(std::move(skill), nullptr);
}

void ItemPatternLootCard::Init(std::shared_ptr<Common::ItemPattern> pattern) {
  if (!cardPrefab || !cardContainer) return;
  SceneObjectUtils::SpawnPrefabAs<ItemPatternCardViewFull>(*cardPrefab, cardContainer.Get()).Init(std::move(pattern));
}

// The name and amount are filled in for any resource; the pictures are set only if its definition
// has card art, and otherwise stay as the template has them.
void ResourceLootCard::Init(const Common::LootResult& loot) {
  auto definition = loot.Resource ? loot.Resource->Definition() : nullptr;
  if (nameLabel) nameLabel->SetText(definition ? definition->Name : std::string());
  if (countLabel) countLabel->SetText(LootCountText(NumberExtensions::ToUIString(loot.Amount)));
  if (!definition || !definition->LootCard) return;
  if (background) background->Picture = CollectionLinks::Sprite(definition->LootCard);
  if (icon) icon->Picture = CollectionLinks::Sprite(definition->Icon);
}

namespace {

// The share of a level's experience; a level that needs none counts as full.
float Fraction(int experience, const std::shared_ptr<Common::LevelDefinition>& level) {
  // Also keeps the division below from dividing by zero. The casts there matter too: 30 of 120
  // gives 0.25, where whole-number division would give 0.
  if (!level || level->ExperienceToNext <= 0) return 1;
  return static_cast<float>(experience) / static_cast<float>(level->ExperienceToNext);
}

}  // namespace

void ExperienceLootCard::Init(const Common::LootResult& loot) {
  if (countLabel) countLabel->SetText(NumberExtensions::ToUIString(loot.ExperienceDelta));
  if (levelLabel) levelLabel->SetText(NumberExtensions::ToUIString(loot.LevelBeforeRewards));
  auto player = CollectionLinks::Player();
  float start = player ? Fraction(player->Experience(), player->LevelDefinition()) : 0;
  std::shared_ptr<Common::LevelDefinition> after;
  const auto& levels = Common::Tuning::Current()->LevelDefinitions;
  // Levels count from 1 and the list from 0, so level 5 reads entry 4. A level outside the list
  // leaves `after` null, which Fraction turns into a full meter.
  if (levels && loot.Level >= 1 && static_cast<size_t>(loot.Level) <= levels->size()) after = (*levels)[loot.Level - 1];
  float final = Fraction(loot.NewExperience, after);

  // Without a level-up the meter moves once, for example from 40 of 100 to 70 of 100, or 0.4 to
  // 0.7. With one it first fills to 1, and the rest follows after the splash. A reward worth
  // several levels still gives a single fill and a single splash, for the level reached last.
  if (loot.TimesLeveledUp < 1) {
    experienceAnimation.emplace(start, 1.0f, false);
    experienceAnimation->SetValue(final);
  } else {
    // The card's button stays off while the meter fills and the splash is up; the splash's
    // callback in OpenSplash turns it on again.
    SetButtonInteractable(false);
    auto self = Platform::HandleOf(this);
    int level = loot.Level;
    experienceAnimation.emplace(start, 1.0f, false, [self, level, final] {
      if (self) self->OpenSplash(level, final);
    });
    experienceAnimation->SetValue(1.0f);
  }
  // Shows the starting value at once instead of waiting for the first frame.
  if (meterFill) meterFill->FillAmount = experienceAnimation->Value();
}

// The label keeps the level from before the reward until this point, so the number changes only
// once the meter has filled.
void ExperienceLootCard::OpenSplash(int level, float final) {
  if (levelLabel) levelLabel->SetText(NumberExtensions::ToUIString(level));
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  auto self = Platform::HandleOf(this);
  auto& splash = manager->SpawnOverlay<LevelUpSplash>(LevelUpSplash::Template);
  splash.Init(level, [self, final] {
    // The reveal may have gone while the splash was up.
    if (!self) return;
    // The new level starts from an empty meter and fills to the share worked out in Init.
    self->experienceAnimation.emplace(0.0f, 1.0f, false);
    self->experienceAnimation->SetValue(final);
    self->SetButtonInteractable(true);
  });
}

// The button sits on this node or somewhere above it, outside the card's own template; if none is
// found, nothing happens.
void ExperienceLootCard::SetButtonInteractable(bool value) {
  if (auto* button = GetNode().FindUp<Platform::Button>()) button->SetInteractable(value);
}

void ExperienceLootCard::OnFrame() {
  // Frames may come before Init has created the animation.
  if (!experienceAnimation) return;
  experienceAnimation->Update(static_cast<float>(GetClock().DeltaTime()));
  if (meterFill) meterFill->FillAmount = experienceAnimation->Value();
}

}  // namespace Orrindel::Client
