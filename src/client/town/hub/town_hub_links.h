// How the town's buildings, townsfolk and HUD reach the screens of other folders: they open them by template
// name, and a screen that is not in the content is logged, never a crash. The few screens that need a call
// after they have spawned take it from an entry here, which the screen's owner sets when the program starts;
// an entry left empty leaves the screen as it spawned.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Orrindel::Common {
class SkillClass;
}

namespace Orrindel::Client {

class UIScreen;
class UIPopup;
class UIOverlay;

struct TownHubLinks {
  // VendorsUI.Init() on the shop screen once it has loaded.
  static inline std::function<void(UIScreen& vendors)> InitVendors;
  // VendorsUI.IsUIActive, ShowGemVendor(null) and ShowGoldVendor(null): the shop at the gem or gold vendor.
  static inline std::function<bool()> IsVendorsOpen;
  static inline std::function<void()> ShowGemVendor;
  static inline std::function<void()> ShowGoldVendor;
  // PlayerUI.InitShowCurrentState(player id) on the profile screen.
  static inline std::function<void(UIScreen& profile, uint32_t playerId)> InitPlayerInspect;
  // CharacterCustomizationUI.Init(isCreating false, no callback) on the hero customization screen.
  static inline std::function<void(UIScreen& customization)> InitCustomization;
  // TrainerSelectionOverlay.Init(skill class) on the trainer card.
  static inline std::function<void(UIOverlay& card, const std::shared_ptr<Common::SkillClass>&)> InitTrainerSelection;

  // The analytics user properties "$name" and "Level" of the namespace "Player", in one call.
  static inline std::function<void(const std::string& name, int level)> SetAnalyticsPlayerProperties;

  // Replaces the current screen (or keeps it) with the named one; null and a log line when it is missing.
  static UIScreen* OpenScreen(std::string_view name, bool keepCurrent = false);
  // The same loaded asynchronously; `then` runs once it has spawned, never for a missing one.
  static void OpenScreenAsync(std::string name, bool keepCurrent, std::function<void(UIScreen&)> then = {});
  static UIOverlay* OpenOverlay(std::string_view name);
  // A popup, closing an open copy of the same template first when asked.
  static UIPopup* OpenPopup(std::string_view name, bool replaceAnyExisting);
};

}  // namespace Orrindel::Client
