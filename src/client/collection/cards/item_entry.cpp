/*
 * Draws one resource amount in either of two forms, the bare quantity or what the player holds
 * against it, and skips each widget that is not set.
 */
#include "client/collection/cards/item_entry.h"

#include <fmt/format.h>

#include "client/collection/collection_links.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/resource_definition.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void ItemEntry::Init(const Common::ResourceAmount& resource, Options options) {
  if (frameGO) frameGO->SetActive(HasOption(options, Options::ShowFrame));
  auto definition = resource.Definition();
  if (icon) {
    // A resource without a definition clears the picture, while the label below is still filled.
    icon->Picture = definition ? CollectionLinks::Sprite(definition->Icon) : nullptr;
    icon->PreserveAspect = true;
  }
  if (!label) return;
  if (!HasOption(options, Options::ShowRatio)) {
    label->SetText(NumberExtensions::ToUIString(resource.Quantity));
    return;
  }
  auto player = CollectionLinks::Player();
  // Without a player or a resource id the amount held counts as 0.
  int held = player && resource.Id ? player->GetResourceAmount(*resource.Id) : 0;
  // Holding 30 of 50 reads 30/50 with the 30 in red; from 50 on the held number is white.
  label->SetText(fmt::format("<color={0}>{1}</color>/{2}", held < resource.Quantity ? "red" : "white",
                             NumberExtensions::ToUIString(held), NumberExtensions::ToUIString(resource.Quantity)));
}

}  // namespace Orrindel::Client
