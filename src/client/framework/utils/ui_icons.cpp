/*
 * Finds the picture for a reward, an item or a resource by following its definition to an asset
 * name and loading that through the content manager. Preview pictures are resolved in two steps,
 * name first and sprite second, so a caller can ask for the name alone. A missing link on the way
 * gives null or an empty name, except that an item without visuals falls back to its definition.
 */
#include "client/content/content_manager.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/resource_definition.h"
#include "common/player/item.h"
#include "common/player/loot_result.h"
#include "common/player/player_resource.h"

namespace Orrindel::Client {

namespace {

constexpr const char* kPatternCardIcon = "ui_icon_pattern_card";

// A picture named by a definition: a missing one is logged by the content manager and gives null.
UIUtils::SpritePtr Sprite(const std::string& name) {
  auto* content = ContentManager::Instance();
  // Without a content manager the result is null, just as for a missing picture, so callers have
  // one case to handle.
  return content ? content->LoadAsset<Platform::Sprite>(name) : nullptr;
}

std::shared_ptr<Common::ResourceDefinition> ResourceOf(const Common::LootResult& loot) {
  return loot.Resource ? loot.Resource->Definition() : nullptr;
}

}  // namespace

UIUtils::SpritePtr UIUtils::GetEncounterRewardPreviewIcon(const Common::LootResult& loot) {
  std::string name = GetEncounterRewardPreviewIconName(loot);
  // An empty name means there is no preview to show; it stops here so that it is not looked up and
  // logged as a missing picture.
  return name.empty() ? nullptr : Sprite(name);
}

std::string UIUtils::GetEncounterRewardPreviewIconName(const Common::LootResult& loot) {
  switch (loot.Type) {
    case Common::LootType::ItemPattern: return kPatternCardIcon;
    case Common::LootType::Resource: {
      auto definition = ResourceOf(loot);
      return definition ? definition->PreviewIcon : std::string();
    }
    case Common::LootType::Item: {
      auto definition = loot.Item ? loot.Item->Definition() : nullptr;
      // The preview belongs to the item's type, so items of one type share it, while GetLootIcon
      // looks for the item's own icon.
      auto type = definition ? definition->Type() : nullptr;
      return type ? type->RewardIcon : std::string();
    }
    default: return {};
  }
}

UIUtils::SpritePtr UIUtils::GetLootIcon(const Common::LootResult& loot) {
  switch (loot.Type) {
    case Common::LootType::Resource: {
      auto definition = ResourceOf(loot);
      return definition ? GetResourceIcon(*definition) : nullptr;
    }
    case Common::LootType::Item: return loot.Item ? GetItemIcon(*loot.Item) : nullptr;
    // Item patterns end here too: they have a preview card but no icon from this method.
    default: return nullptr;
  }
}

UIUtils::SpritePtr UIUtils::GetItemIcon(const Common::Item& item) {
  // Visuals, once present, decide the result: what the quiet load gives is returned as it is, with
  // no second try through the definition.
  if (auto visuals = item.Visuals()) {
    auto* content = ContentManager::Instance();
    return content ? content->TryLoadAsset<Platform::Sprite>(visuals->Icon) : nullptr;
  }
  auto definition = item.Definition();
  return definition ? GetItemIcon(*definition) : nullptr;
}

UIUtils::SpritePtr UIUtils::GetItemIcon(const Common::ItemDefinition& definition) {
  auto visuals = definition.Visuals();
  return visuals ? Sprite(visuals->Icon) : nullptr;
}

UIUtils::SpritePtr UIUtils::GetResourceIcon(const Common::ResourceDefinition& definition) {
  return Sprite(definition.Icon);
}

}  // namespace Orrindel::Client
