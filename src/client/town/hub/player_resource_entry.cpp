#include "client/town/hub/player_resource_entry.h"

#include "client/framework/utils/text_utils.h"
#include "common/data/resource_definition.h"
#include "common/player/player_resource.h"

namespace Orrindel::Client {

// Fills the row once from the resource; a later change of quantity shows only after another Init.
// A null resource is stored too, but the icon and the count keep what they last showed.
void PlayerResourceEntry::Init(std::shared_ptr<Common::PlayerResource> resource) {
  playerResource = std::move(resource);
  if (!playerResource) return;
  auto definition = playerResource->Definition();
  if (icon) icon->Picture = UIUtils::GetResourceIcon(*definition);
  if (countLabel)
    countLabel->SetText(NumberExtensions::ToUIString(playerResource->Quantity) + "/" +
                        NumberExtensions::ToUIString(definition->MaxPlayerAmount));
}

}  // namespace Orrindel::Client
