// A popup form of the chest slots: the quest giver beside the free chest and every battle chest, each in a slot
// of its own. Nothing in the game opens it; it stays for screens that want the chests in a popup. With a
// battle chest unlocking, every other chest, the free one included, reads "LOCKED".
#pragma once

#include <memory>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "client/net/store_records.h"
#include "platform/assets/template.h"

namespace Orrindel::Client {

class TimedRewardsPopup : public UIPopup {
 public:
  static constexpr const char* QuestGiverAlly = "quest_giver_ui";

  std::shared_ptr<const Platform::Template> rewardPrefab;
  Platform::Handle<Platform::Node> freeRewardsContainer, battleRewardsContainer, npcPreview;

  static constexpr auto Fields() {
    using T = TimedRewardsPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"rewardPrefab", &T::rewardPrefab}, Field{"freeRewardsContainer", &T::freeRewardsContainer},
                   Field{"battleRewardsContainer", &T::battleRewardsContainer}, Field{"npcPreview", &T::npcPreview}});
  }

  void DisplayRewards(const CurrentRewardsResponse& reply);

 protected:
  void OnFirstFrame() override;
};

}  // namespace Orrindel::Client
