// What the shop needs of screens and services that live in other folders: the previews that a priced chest or
// card opens before its purchase, analytics events with a property, and the tutorial. The owners set these
// when the program starts; unset, a preview purchase goes ahead without its preview and the rest does nothing.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/promise.h"

namespace Orrindel::Common {
class ChestTable;
class ItemDefinition;
class SkillDefinition;
}  // namespace Orrindel::Common
namespace Orrindel::Platform {
class Node;
}

namespace Orrindel::Client {

struct ShopLinks {
  // ChestPreviewPopup.Init on a freshly spawned "ui/vendors/chest_preview_popup"; resolves when the player
  // buys, stays pending when the preview closes without a purchase.
  static inline std::function<Promise<void>(Platform::Node& popup, const Common::ChestTable& table, int goldCost,
                                            int gemCost)>
      InitChestPreview;
  // ItemOrSkillPreviewPopup.Init on a freshly spawned "ui/vendors/item_or_skill_preview_popup": the card (an
  // item, else the skill), its copies and price, and what to run once the preview's own price check passed.
  static inline std::function<void(Platform::Node& popup, std::shared_ptr<Common::ItemDefinition> item,
                                   std::shared_ptr<Common::SkillDefinition> skill, int quantity, int goldCost,
                                   int gemCost, std::function<void()> then)>
      InitItemOrSkillPreview;
  // One analytics event at once (not batched): its namespaces outermost first, its field, one property.
  static inline std::function<void(const std::string& nameSpace, const std::string& field,
                                   const std::string& propertyName, const std::string& propertyValue)>
      SendAnalyticsEvent;

  // GameController.IncreaseRestartTimeout: a return to the app within that many seconds does not restart it.
  static inline std::function<void(int seconds)> IncreaseRestartTimeout;

  static bool IsTutorialActive();
  static void SendTutorialEvent(std::string_view eventName, Object* sender, const std::any& data = {});
};

}  // namespace Orrindel::Client
