/*
 * Fills the picker for one slot and passes taps back to the opener. A populate call stores the
 * slot and callback, clears the old sections, shows the equipped card, then sorts and groups the
 * candidates and spawns their cards with the picker as click handler. Later taps and the preview
 * of the equipped card rely on that stored slot and callback, so a populate call must come before
 * them. The tutorial event goes out last, once the cards exist.
 */
#include "client/collection/cards/card_picker.h"

#include <algorithm>

#include "base/text_case.h"
#include "client/collection/cards/full_card_views.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/collection_links.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/town/tutorial/tutorial_events.h"
#include "common/data/item_visuals.h"
#include "common/data/rarity.h"
#include "common/data/skill_class.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {

int RaritySortOrder(Common::Item& item) {
  auto rarity = item.Rarity();
  // An item without a rarity counts as 0 and so sorts beside any rarity whose order is 0.
  return rarity ? rarity->SortOrder : 0;
}

std::string DisplayName(Common::Item& item) {
  auto visuals = item.Visuals();
  return visuals ? visuals->Name : std::string();
}

// Names compare without regard to case first, so "axe" and "Axe" sit together, then exactly, for a fixed order.
bool NameBefore(const std::string& a, const std::string& b) {
  // Without the folding, plain character order would put "Zap" before "axe", since capitals come
  // first. The exact comparison then decides between names that differ only in case.
  std::string foldedA = FoldCase(a), foldedB = FoldCase(b);
  if (foldedA != foldedB) return foldedA < foldedB;
  return a < b;
}

}  // namespace

void CardPickerSection::Init(const std::string& iconName, const std::string& title,
                             const std::shared_ptr<const Platform::Sprite>& panelBgSprite) {
  if (icon) {
    if (!iconName.empty()) {
      // The picture is replaced only when the sprite loads, so a failed lookup leaves the one the
      // section already has.
      if (auto sprite = CollectionLinks::TrySprite(iconName)) icon->Picture = sprite;
    } else {
      icon->GetNode().SetActive(false);
    }
  }
  if (panelBgSprite && panelBg) panelBg->Picture = panelBgSprite;
  if (titleLabel) titleLabel->SetText(title);
}

void CardPicker::Init(CardPickerUIClosedDelegate callback) { closeUICallback = std::move(callback); }

std::string CardPicker::TitleForSlot(Common::InventorySlot slot) {
  using S = Common::InventorySlot;
  switch (slot) {
    case S::Chest: return "Chest";
    case S::Feet: return "Boots";
    case S::MainHand: return "Weapon";
    case S::Head: return "Helmet";
    case S::Shoulders: return "Gloves";
    default: return "My Gear";
  }
}

CardPickerSection& CardPicker::AddSection(const std::string& icon, const std::string& title,
                                          const std::shared_ptr<const Platform::Sprite>& panelBgSprite) {
  // The section template is required, unlike the card templates: without it, the first section to
  // be added ends the populate call with an exception.
  if (!sectionPrefab) throw NullReferenceError("The card picker has no section template.");
  auto& section = SceneObjectUtils::SpawnPrefabAs<CardPickerSection>(*sectionPrefab, container.Get());
  section.Init(icon, title, panelBgSprite);
  return section;
}

void CardPicker::PopulateItems(Common::InventorySlot slot, const std::vector<std::shared_ptr<Common::Item>>& items,
                               const std::shared_ptr<const Platform::Template>& equippedItemCardPrefab,
                               const std::shared_ptr<const Platform::Sprite>& bgSprite, ItemSelectedDelegate callback) {
  itemSlot = slot;
  equippedItemPrefab = equippedItemCardPrefab;
  if (titleLabel) titleLabel->SetText(TitleForSlot(slot));
  if (equippedCardWrapperBg && bgSprite) equippedCardWrapperBg->Picture = bgSprite;
  itemSelectedCallback = std::move(callback);
  if (container) SceneObjectUtils::DestroyChildren(*container);

  auto player = CollectionLinks::Player();
  // The wrapper is emptied only when there is a card to put in it. With an empty slot, no player
  // or no card template, its present children stay.
  if (auto equipped = player ? player->EquippedInSlot(slot) : nullptr; equipped && equippedItemPrefab) {
    if (equippedCardWrapper) SceneObjectUtils::DestroyChildren(*equippedCardWrapper);
    SceneObjectUtils::SpawnPrefabAs<ItemCardViewFull>(*equippedItemPrefab, equippedCardWrapper.Get())
        .Init(equipped, true);
  }

  // Null entries are dropped here because the sort and the loop below dereference every item.
  std::vector<std::shared_ptr<Common::Item>> sorted;
  for (const auto& item : items)
    if (item) sorted.push_back(item);
  // Lower rarity order first, then higher primary stat, then name. Items given as (rarity order,
  // stat) (2, 50), (1, 10), (1, 30) come out as (1, 30), (1, 10), (2, 50). The stable sort keeps
  // the incoming order of full ties.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    int rarityA = RaritySortOrder(*a), rarityB = RaritySortOrder(*b);
    if (rarityA != rarityB) return rarityA < rarityB;
    double statA = a->PrimaryStat(), statB = b->PrimaryStat();
    if (statA != statB) return statA > statB;
    return NameBefore(DisplayName(*a), DisplayName(*b));
  });

  CardPickerSection* section = nullptr;
  std::shared_ptr<Common::Rarity> sectionRarity;
  for (const auto& item : sorted) {
    auto rarity = item->Rarity();
    // A new section starts whenever the rarity object differs from the previous item's, so
    // grouping relies on the sort having put equal rarities together. The null test on the section
    // makes the first item open one even if it has no rarity, which would otherwise match the
    // initial null.
    if (!section || rarity != sectionRarity) {
      sectionRarity = rarity;
      // Sections are titled with the rarity's id, as the art of the section headers expects.
      section = &AddSection({}, rarity ? rarity->Id : std::string(), nullptr);
    }
    // Without a card template the titled sections still appear, only empty.
    if (!ItemPrefab) continue;
    SceneObjectUtils::SpawnPrefabAs<ItemCardView>(*ItemPrefab, section->Grid()).Init(item, true, this);
  }
  CollectionLinks::SendTutorialEvent(TutorialEvents::CardPickerOpen, this);
}

void CardPicker::PopulateSkills(int slot, const std::vector<std::shared_ptr<Common::SkillInstance>>& skills,
                                Common::SkillCategory category,
                                const std::shared_ptr<const Platform::Template>& equippedSkillCardPrefab,
                                SkillSelectedDelegate callback) {
  skillSlot = slot;
  if (titleLabel) titleLabel->SetText("MY SKILLS");
  bool passive = category == Common::SkillCategory::Passive;
  // Only a passive slot changes the look; an active one keeps what the template set. Sprites are
  // applied only where the set has them, while the colours are applied regardless and default to
  // white.
  if (passive) {
    const SpriteSet& look = passiveSpriteSet;
    if (equippedCardWrapperBg && look.EquippedCardContainerBg)
      equippedCardWrapperBg->Picture = look.EquippedCardContainerBg;
    if (closeButton) closeButton->Colour = look.CloseButtonColor;
    if (panelBg && look.PanelBg) panelBg->Picture = look.PanelBg;
    if (itemContainerBg) itemContainerBg->Colour = look.ItemContainerBgColor;
  }
  skillSelectedCallback = std::move(callback);
  if (container) SceneObjectUtils::DestroyChildren(*container);

  auto player = CollectionLinks::Player();
  if (auto equipped = player ? player->SkillEquippedInSlot(slot) : nullptr; equipped && equippedSkillCardPrefab) {
    if (equippedCardWrapper) SceneObjectUtils::DestroyChildren(*equippedCardWrapper);
    SceneObjectUtils::SpawnPrefabAs<SkillCardViewFull>(*equippedSkillCardPrefab, equippedCardWrapper.Get())
        .Init(equipped, true);
  }

  struct Group {
    std::shared_ptr<Common::SkillClass> Class;
    std::vector<std::shared_ptr<Common::SkillInstance>> Skills;
  };
  std::vector<std::shared_ptr<Common::SkillInstance>> ordered;
  // Entries without a definition are dropped as well as null ones, since the sort and the grouping
  // read the definition unchecked.
  for (const auto& skill : skills)
    if (skill && skill->Skill() && skill->Skill()->IsOfCategory(category)) ordered.push_back(skill);
  // Sorting before grouping gives each group its inner order, because skills are appended as they
  // come. Orders 3 (class B), 1 (class A) and 2 (class B) become A with 1 and B with 2, 3.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a->Skill()->SortOrder < b->Skill()->SortOrder; });
  std::vector<Group> groups;  // in first-seen order until sorted by class
  for (const auto& skill : ordered) {
    auto skillClass = skill->Skill()->Class();
    auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.Class == skillClass; });
    // The insertion may move the vector's storage, so the iterator is taken from its result and is
    // valid for the append below.
    if (found == groups.end()) found = groups.insert(groups.end(), Group{skillClass, {}});
    found->Skills.push_back(skill);
  }
  // Classless skills go last, under a plain title.
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    // True only when the left group has a class and the right has none. Two classless groups
    // compare as equal, which keeps the ordering consistent for the sort.
    if (!a.Class || !b.Class) return a.Class && !b.Class;
    return a.Class->SortOrder < b.Class->SortOrder;
  });
  for (const Group& group : groups) {
    auto& section = group.Class ? AddSection(group.Class->Icon, group.Class->Name, nullptr)
                                : AddSection({}, "Other Skills", nullptr);
    if (!SkillPrefab) continue;
    for (const auto& skill : group.Skills)
      SceneObjectUtils::SpawnPrefabAs<SkillCardView>(*SkillPrefab, section.Grid()).Init(skill, true, this);
  }
  CollectionLinks::SendTutorialEvent(TutorialEvents::CardPickerOpen, this);
}

void CardPicker::PreviewEquipped() {
  auto player = CollectionLinks::Player();
  if (!player) return;
  // None and -1 mark a slot that was never set. The item slot is tested first, so the skill slot
  // counts only while no item slot is set. An empty slot or a missing callback does nothing.
  if (itemSlot != Common::InventorySlot::None) {
    if (auto item = player->EquippedInSlot(itemSlot); item && itemSelectedCallback) itemSelectedCallback(item);
  } else if (skillSlot != -1) {
    if (auto skill = player->SkillEquippedInSlot(skillSlot); skill && skillSelectedCallback)
      skillSelectedCallback(skill);
  }
}

void CardPicker::OnItemClicked(const std::shared_ptr<Common::Item>& item) {
  if (itemSelectedCallback) itemSelectedCallback(item);
}

void CardPicker::OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& skill) {
  if (skillSelectedCallback) skillSelectedCallback(skill);
}

void CardPicker::Close() {
  // The opener's callback runs while the popup has not yet begun its own closing.
  if (closeUICallback) closeUICallback();
  UIPopup::Close();
}

}  // namespace Orrindel::Client
