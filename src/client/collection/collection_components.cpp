/*
 * Enters the collection's component classes into the platform's type table, each under a string
 * name and, where needed, with methods that can be called by name. Everything happens in one
 * function, which has to run before a template naming one of these types is built. The shop's
 * types are added at the end through their own function.
 */
#include "client/collection/collection_components.h"

#include "client/collection/cards/card_picker.h"
#include "client/collection/cards/full_card_views.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/item_entry.h"
#include "client/collection/cards/player_inventory_entry.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/chests/chest_preview_popup.h"
#include "client/collection/chests/rewards_ui.h"
#include "client/collection/chests/timed_reward_entry.h"
#include "client/collection/chests/timed_rewards_popup.h"
#include "client/collection/customization/character_customization_ui.h"
#include "client/collection/inventory/inventory_ui.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/collection/inventory/item_or_skill_preview_popup.h"
#include "client/collection/level_up/level_up_splash.h"
#include "client/collection/level_up/reward_dialog.h"
#include "client/collection/loot/loot_cards.h"
#include "client/collection/loot/loot_rewards.h"
#include "client/collection/loot/loot_widgets.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/collection/loot/tappable_animation.h"
#include "client/collection/shop/shop_components.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/collection/skills/skills_ui.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterCollectionComponents() {
  using Platform::ComponentTypes;
  // One name stands for the whole batch: the first call finds nothing and adds everything, a
  // second finds "RewardsPopup" and returns before any Add or the shop's registration.
  if (ComponentTypes::Find("RewardsPopup")) return;
  // The string is the name looked up, independent of the C++ class name. Renaming the class leaves
  // lookups working as long as the string stays the same.
  ComponentTypes::Add<ItemEntry>("ItemEntry");
  ComponentTypes::Add<PlayerInventoryEntry>("PlayerInventoryEntry");
  // Method names are separate strings as well, so a renamed C++ method can keep its old name here
  // and existing bindings still find it.
  ComponentTypes::Add<ItemCardView>("ItemCardView").Method("OnClick", &ItemCardView::OnClick);
  ComponentTypes::Add<ItemCardViewSmall>("ItemCardViewSmall").Method("OnClick", &ItemCardViewSmall::OnClick);
  ComponentTypes::Add<SkillCardView>("SkillCardView")
      .Method("OnClick", &SkillCardView::OnClick)
      .Method("OnPreviewClick", &SkillCardView::OnPreviewClick);
  ComponentTypes::Add<SkillCardViewSmall>("SkillCardViewSmall")
      .Method("OnClick", &SkillCardViewSmall::OnClick)
      .Method("OnPreviewClick", &SkillCardViewSmall::OnPreviewClick);
  // The full views are added without methods, so they can be created by name but offer nothing to
  // call by name.
  ComponentTypes::Add<ItemCardViewFull>("ItemCardViewFull");
  ComponentTypes::Add<SkillCardViewFull>("SkillCardViewFull");
  ComponentTypes::Add<ItemPatternCardViewFull>("ItemPatternCardViewFull");
  ComponentTypes::Add<ItemPopupPerkDescription>("ItemPopupPerkDescription");

  ComponentTypes::Add<TappableAnimation>("TappableAnimation")
      .Method("OnTap", &TappableAnimation::OnTap)
      .Method("AnimationComplete", &TappableAnimation::AnimationComplete);
  ComponentTypes::Add<CardRevealAnimation>("CardRevealAnimation");
  ComponentTypes::Add<ItemLootCard>("ItemLootCard");
  ComponentTypes::Add<SkillRewardCard>("SkillRewardCard");
  ComponentTypes::Add<ItemPatternLootCard>("ItemPatternLootCard");
  ComponentTypes::Add<ResourceLootCard>("ResourceLootCard");
  ComponentTypes::Add<ExperienceLootCard>("ExperienceLootCard");
  ComponentTypes::Add<CurrencyLootIcon>("CurrencyLootIcon");
  ComponentTypes::Add<DismantleRewardEntry>("DismantleRewardEntry");
  ComponentTypes::Add<CraftingMaterialEntry>("CraftingMaterialEntry");
  ComponentTypes::Add<LootRewards>("LootRewards");
  // This is the name the guard at the top looks for. If it were renamed or removed here alone, the
  // guard would never match and a repeated call would add every type again.
  ComponentTypes::Add<RewardsPopup>("RewardsPopup")
      .Method("TapAnimationsInChildren", &RewardsPopup::TapAnimationsInChildren);

  ComponentTypes::Add<CustomizationButton>("CustomizationButton").Method("OnClick", &CustomizationButton::OnClick);
  ComponentTypes::Add<CharacterCustomizationUI>("CharacterCustomizationUI")
      .Method("Close", &CharacterCustomizationUI::Close)
      .Method("ConfirmedCreatePlayer", &CharacterCustomizationUI::ConfirmedCreatePlayer)
      .Method("ShowBodyTab", &CharacterCustomizationUI::ShowBodyTab)
      .Method("ShowFaceTab", &CharacterCustomizationUI::ShowFaceTab)
      .Method("Randomize", &CharacterCustomizationUI::Randomize)
      .Method("PlayerNameChanged", &CharacterCustomizationUI::PlayerNameChanged)
      .Method("OnEndEdit", &CharacterCustomizationUI::OnEndEdit);

  ComponentTypes::Add<CardPickerSection>("CardPickerSection");
  ComponentTypes::Add<CardPicker>("CardPicker")
      .Method("Close", &CardPicker::Close)
      .Method("PreviewEquipped", &CardPicker::PreviewEquipped);
  // Method names belong to their type, which is why "Close" and "ShowLevelingOverlay" can appear
  // here and again on SkillInfoOverlay without clashing.
  ComponentTypes::Add<ItemInfoOverlay>("ItemInfoOverlay")
      .Method("Close", &ItemInfoOverlay::Close)
      .Method("OnSelectClick", &ItemInfoOverlay::OnSelectClick)
      .Method("ShowLevelingOverlay", &ItemInfoOverlay::ShowLevelingOverlay);
  ComponentTypes::Add<ItemOrSkillPreviewPopup>("ItemOrSkillPreviewPopup")
      .Method("Close", &ItemOrSkillPreviewPopup::Close)
      .Method("ConfirmPurchase", &ItemOrSkillPreviewPopup::ConfirmPurchase);
  ComponentTypes::Add<InventoryCategoryButton>("InventoryCategoryButton")
      .Method("OnClick", &InventoryCategoryButton::OnClick);
  ComponentTypes::Add<InventoryUI>("InventoryUI")
      .Method("Close", &InventoryUI::Close)
      .Method("OnHelmVisibilitySliderChanged", &InventoryUI::OnHelmVisibilitySliderChanged)
      .Method("ToggleHealthDetails", &InventoryUI::ToggleHealthDetails)
      .Method("ShowPlayerCustomization", &InventoryUI::ShowPlayerCustomization);
  ComponentTypes::Add<SkillInfoOverlay>("SkillInfoOverlay")
      .Method("Close", &SkillInfoOverlay::Close)
      .Method("EquipSkill", &SkillInfoOverlay::EquipSkill)
      .Method("ShowLevelingOverlay", &SkillInfoOverlay::ShowLevelingOverlay);
  ComponentTypes::Add<SkillSlot>("SkillSlot").Method("OnClick", &SkillSlot::OnClick);
  ComponentTypes::Add<SkillsUI>("SkillsUI").Method("Close", &SkillsUI::Close);
  ComponentTypes::Add<ChestContentsPreviewEntry>("ChestContentsPreviewEntry");
  ComponentTypes::Add<ChestPreviewPopup>("ChestPreviewPopup")
      .Method("Close", &ChestPreviewPopup::Close)
      .Method("ConfirmPurchase", &ChestPreviewPopup::ConfirmPurchase)
      .Method("ToggleOddsTipBalloon", &ChestPreviewPopup::ToggleOddsTipBalloon);
  // One entry point is enough for the slot's button: HandleTap itself picks claim, paid claim or
  // unlock from the chest's state, so the binding need not change with it.
  ComponentTypes::Add<TimedRewardEntry>("TimedRewardEntry").Method("HandleTap", &TimedRewardEntry::HandleTap);
  // Only the free and the prize chest are claimed through the deck. Battle chests are tapped on
  // their own TimedRewardEntry.
  ComponentTypes::Add<RewardsUI>("RewardsUI")
      .Method("ClaimFreeReward", &RewardsUI::ClaimFreeReward)
      .Method("ClaimPrizeReward", &RewardsUI::ClaimPrizeReward);
  // TimedRewardsPopup declares no Close of its own. The member comes from a base class, and in C++
  // the pointer then has the base's type, so Method must accept a base class's member here.
  ComponentTypes::Add<TimedRewardsPopup>("TimedRewardsPopup").Method("Close", &TimedRewardsPopup::Close);

  ComponentTypes::Add<LevelUpSplash>("LevelUpSplash").Method("SkipToEnd", &LevelUpSplash::SkipToEnd);
  ComponentTypes::Add<RewardDialog>("RewardDialog").Method("Close", &RewardDialog::Close);
  // Runs under the same guard, so a repeated call to this function does not reach it.
  RegisterShopComponents();
}

}  // namespace Orrindel::Client
