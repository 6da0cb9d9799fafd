/*
 * Turns a loot result into a line of text with an inline sprite and a colour, and keeps it over a
 * world point. One Init overload picks amount, sprite and colour and hands them to the other,
 * which fills the widgets and stores the point. After that the frame only adds to the lifetime,
 * and Place works out the position afresh from point, offset and lifetime.
 */
#include "client/battle/effects/loot_drop_spark.h"

#include <algorithm>

#include "client/battle/overlays/world_anchor.h"
#include "client/framework/utils/text_utils.h"
#include "common/foundation/random_utils.h"
#include "common/player/loot_result.h"
#include "common/player/player_resource.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void LootDropSpark::Init(const Common::LootResult& loot, Platform::Vec2 position) {
  offset = static_cast<float>(50 + Common::RandomUtils::GetDouble() * 100);
  if (Common::RandomUtils::GetBool()) offset = -offset;
  int amount = 0;
  Platform::Color colour = resourceColor;
  std::string sprite;
  if (loot.Type == Common::LootType::Experience) {
    amount = loot.ExperienceDelta, colour = experienceColor, sprite = "experience";
  } else if (loot.Type == Common::LootType::Resource) {
    // A resource without a definition id gets an empty id, which matches neither name below, so
    // its amount shows without a sprite in resourceColor.
    const std::string id = loot.Resource && loot.Resource->DefinitionId() ? *loot.Resource->DefinitionId() : "";
    amount = loot.Amount;
    if (id == "gem")
      colour = gemColor, sprite = "gem";
    else if (id == "gold")
      colour = goldColor, sprite = "gold";
  } else {
    // Loot of any other type shows a plain white 0.
    return Init(NumberExtensions::ToUIString(0), position, Platform::Color::White());
  }
  std::string text = NumberExtensions::ToUIString(amount);
  if (!sprite.empty()) text = "<sprite name=\"" + sprite + "\"> " + text;
  Init(text, position, colour);
}

void LootDropSpark::Init(const std::string& text, Platform::Vec2 position, Platform::Color colour) {
  if (icon) icon->Colour = colour;
  if (label) {
    label->Colour = colour;
    label->SetText(text);
  }
  worldPosition = position;
  Place();
}

void LootDropSpark::OnCollectComplete() { GetNode().Destroy(); }

void LootDropSpark::OnFrame() {
  lifetime += static_cast<float>(GetClock().DeltaTime());
  Place();
}

void LootDropSpark::Place() {
  // Until Init has stored a point, a frame leaves the node where it is.
  if (worldPosition.X == Unset && worldPosition.Y == Unset) return;
  // With an offset of -90 the slide is -45 after a sixth of a second, and it stays at -90 from a
  // third of a second on.
  float slide = offset * std::clamp(lifetime / ImpactTime, 0.0f, 1.0f);
  PlaceOverWorldPoint(GetNode(), {worldPosition.X, worldPosition.Y, 0}, {slide, 0});
}

}  // namespace Orrindel::Client
