/*
 * Fills a purchase preview from one item or skill definition, a count and two prices. Both Init
 * overloads store their values and run UpdateUI, which builds the title, spawns one to three cards
 * according to the count, and writes the price on the button. Confirming passes the stored prices
 * and callback to the shared purchase check. Call Init once per popup, because UpdateUI adds cards
 * to the containers and removes none.
 */
#include "client/collection/inventory/item_or_skill_preview_popup.h"

#include <fmt/format.h>

#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/collection_links.h"
#include "client/framework/utils/engine_utils.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/rarity.h"
#include "common/data/skill_definition.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void ItemOrSkillPreviewPopup::Init(std::shared_ptr<Common::ItemDefinition> definition, int count, int gold, int gems,
                                   std::function<void()> cb) {
  itemDef = std::move(definition);
  // Clearing the other definition keeps at most one of the two set; UpdateUI and SpawnCard choose
  // their branch by which one is present.
  skillDef = nullptr;
  quantity = count, goldCost = gold, gemCost = gems;
  confirmCallback = std::move(cb);
  UpdateUI();
}

void ItemOrSkillPreviewPopup::Init(std::shared_ptr<Common::SkillDefinition> definition, int count, int gold, int gems,
                                   std::function<void()> cb) {
  skillDef = std::move(definition);
  itemDef = nullptr;
  quantity = count, goldCost = gold, gemCost = gems;
  confirmCallback = std::move(cb);
  UpdateUI();
}

// Puts one more card under the parent, from whichever definition is set. A missing parent or
// prefab means no card and no error.
void ItemOrSkillPreviewPopup::SpawnCard(Platform::Node* parent, int dimTimes) {
  if (!parent) return;
  Platform::Node* spawned = nullptr;
  if (itemDef && itemCardPrefab) {
    auto& card = SceneObjectUtils::SpawnPrefabAs<ItemCardView>(*itemCardPrefab, parent);
    card.InitForShop(*itemDef);
    spawned = &card.GetNode();
  } else if (skillDef && skillCardPrefab) {
    auto& card = SceneObjectUtils::SpawnPrefabAs<SkillCardView>(*skillCardPrefab, parent);
    card.InitForShop(*skillDef);
    spawned = &card.GetNode();
  }
  // The dimming is repeated on the same card: no pass for the front one, one for the middle, two
  // for the back.
  if (spawned)
    for (int i = 0; i < dimTimes; ++i) EngineUtils::DimAllImagesAndText(*spawned);
}

void ItemOrSkillPreviewPopup::UpdateUI() {
  std::shared_ptr<Common::Rarity> rarity;
  if (itemDef) {
    rarity = itemDef->Rarity();
    auto type = itemDef->Type();
    // A missing rarity or type leaves its part empty, but the space between them stays.
    if (nameLabel)
      nameLabel->SetText((rarity ? rarity->Name : std::string()) + " " + (type ? type->Name : std::string()));
  } else if (skillDef) {
    rarity = skillDef->Rarity();
    if (nameLabel) nameLabel->SetText((rarity ? rarity->Name : std::string()) + " Skill");
  }
  SpawnCard(cardContainerFront.Get(), 0);

  // A count of 1 shows the front card alone, 2 adds the first background card, and 3 or more adds
  // both. A count of 50 therefore looks like 3, and the quantity label tells them apart.
  bool stack = quantity >= 3, couple = quantity == 2;
  if (stackLabelGO) stackLabelGO->SetActive(stack || couple);
  if (stackLabel && (stack || couple)) stackLabel->SetText(stack ? "STACK OF:" : "A COUPLE OF:");
  if (cardContainerBG1) cardContainerBG1->SetActive(stack || couple);
  if (cardContainerBG2) cardContainerBG2->SetActive(stack);
  if (stack || couple) SpawnCard(cardContainerBG1.Get(), 1);
  if (stack) SpawnCard(cardContainerBG2.Get(), 2);

  if (quantityLabelGO) {
    if (auto* badge = quantityLabelGO->Find<Platform::Image>(); badge && rarity)
      if (auto sprite = CollectionLinks::TrySprite("counter_" + rarity->Id)) badge->Picture = sprite;
    quantityLabelGO->SetActive(true);
  }
  if (quantityLabel) quantityLabel->SetText("<size=-6>x</size>" + std::to_string(quantity));

  auto player = CollectionLinks::Player();
  if (!buttonLabel) return;
  // Gems come first: with 5 gems and 100 gold set, the label shows 5 gems and the gold is not
  // compared. With neither above 0 there is no price and the button reads CLOSE.
  if (gemCost > 0) {
    buttonLabel->SetText(fmt::format("<sprite name=\"gem\"> {0}", NumberExtensions::ToUIString(gemCost)));
    // A missing player counts as unable to pay. Having exactly the price is enough, as 5 gems for
    // a cost of 5 keeps the normal colour.
    if (!player || player->GetResourceAmount("gem") < gemCost) SetButtonFontInsufficentResources();
  } else if (goldCost > 0) {
    buttonLabel->SetText(fmt::format("<sprite name=\"gold\"> {0}", NumberExtensions::ToUIString(goldCost)));
    if (!player || player->GetResourceAmount("gold") < goldCost) SetButtonFontInsufficentResources();
  } else {
    buttonLabel->SetText("CLOSE");
  }
}

void ItemOrSkillPreviewPopup::ConfirmPurchase() {
  // Both prices go to the check, whichever one the label shows. The popup closes here on a false
  // result and is left open on a true one.
  if (!CollectionLinks::TryPurchase(goldCost, gemCost, false, confirmCallback)) Close();
}

// Changes the look of the price and leaves the button usable, so a tap still reaches the purchase
// check.
void ItemOrSkillPreviewPopup::SetButtonFontInsufficentResources() {
  if (!buttonLabel) return;
  buttonLabel->Colour = InsufficientColour;
  buttonLabel->SetOutlineColour(InsufficientOutline);
}

}  // namespace Orrindel::Client
