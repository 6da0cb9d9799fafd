/*
 * Fills three small loot widgets from reward and recipe data. Each Init writes only to the
 * template parts that are bound, and leaves a picture as it was when there is no definition to
 * take it from.
 */
#include "client/collection/loot/loot_widgets.h"

#include <fmt/format.h>

#include "client/collection/collection_links.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/item_visuals.h"
#include "common/data/resource_definition.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void CurrencyLootIcon::Init(int amount) {
  if (label) label->SetText(fmt::format("{0}", amount));
}

void DismantleRewardEntry::OnCreated() {
  // The frame has to start off here, because the resource branch of Init never touches it.
  if (background) background->SetEnabled(false);
  if (patternOutline) patternOutline->SetEnabled(false);
}

void DismantleRewardEntry::Init(const Common::LootResult& lootResult) {
  switch (lootResult.Type) {
    case Common::LootType::Resource: {
      auto definition = lootResult.Resource ? lootResult.Resource->Definition() : nullptr;
      if (icon && definition) icon->Picture = CollectionLinks::Sprite(definition->Icon);
      if (quantityLabel) quantityLabel->SetText(NumberExtensions::ToUIString(lootResult.Amount));
      break;
    }
    case Common::LootType::ItemPattern: {
      auto visuals = lootResult.ItemPattern ? lootResult.ItemPattern->ItemVisuals() : nullptr;
      if (icon && visuals) icon->Picture = CollectionLinks::Sprite(visuals->Icon);
      if (quantityLabel) quantityLabel->SetText("");
      if (background) background->SetEnabled(true);
      if (patternOutline) patternOutline->SetEnabled(true);
      break;
    }
    default: break;
  }
}

void CraftingMaterialEntry::Init(const Common::ResourceAmount& resourceAmount) {
  auto definition = resourceAmount.Definition();
  if (icon && definition) icon->Picture = CollectionLinks::TrySprite(definition->Icon);
  auto player = CollectionLinks::Player();
  // Without a player or a definition the count is 0, so a recipe that needs 3 shows "0/3" in the
  // short colour. Holding exactly 3 gives "3/3" and is not short, since the comparison below is
  // strict.
  int held = player && definition ? player->GetResourceAmount(*definition) : 0;
  if (!label) return;
  label->SetText(fmt::format("{0}/{1}", held, resourceAmount.Quantity));
  if (held < resourceAmount.Quantity) label->Colour = ShortColour;
}

}  // namespace Orrindel::Client
