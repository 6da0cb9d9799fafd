// What a chest holds, shown before the player buys it, starts or hurries its unlock, or opens it: its name and
// open icon, the gold range, the number of cards, the guaranteed, at-least and possible cards by rarity, and an
// odds balloon. Its one button confirms or closes; the opener hears a confirmation through the promise of Init,
// which never settles otherwise. The UI manager owns it.
#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "base/promise.h"
#include "client/framework/ui/ui_popup.h"
#include "common/data/chest_definition.h"
#include "common/data/chest_table_summary.h"
#include "common/player/timed_reward.h"
#include "platform/assets/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class Rarity;
}

namespace Orrindel::Client {

// One rarity line of the contents: tiny card, "x" and count, rarity name.
class ChestContentsPreviewEntry : public Platform::Component {
 public:
  Platform::Handle<Platform::Image> icon;
  Platform::Handle<Platform::Label> quantityLabel, nameLabel;
  static constexpr auto Fields() {
    using T = ChestContentsPreviewEntry;
    return std::tuple{Field{"icon", &T::icon}, Field{"quantityLabel", &T::quantityLabel},
                      Field{"nameLabel", &T::nameLabel}};
  }
  void Init(const std::shared_ptr<Common::Rarity>& rarity, int quantity);
};

class ChestPreviewPopup : public UIPopup {
 public:
  static constexpr const char* Template = "ui/vendors/chest_preview_popup";
  static constexpr Platform::Color InsufficientColour{1, 0, 0, 1};
  static constexpr Platform::Color InsufficientOutline{110 / 255.f, 25 / 255.f, 25 / 255.f, 1};

  Platform::Handle<Platform::Label> buttonLabel, buttonHeadingLabel;
  Platform::Handle<Platform::Image> chestIcon;
  Platform::Handle<Platform::Label> chestLabel, goldQuantityLabel, cardsQuantityLabel;
  std::vector<Platform::Handle<Platform::Node>> contentsGOs;
  std::vector<Platform::Handle<Platform::Label>> contentsLabels;
  std::vector<Platform::Handle<Platform::Node>> contentsContainers;
  std::shared_ptr<const Platform::Template> contentsPreviewEntryPrefab;
  Platform::Handle<Platform::Node> oddsTipBalloonGO;
  Platform::Handle<Platform::Label> oddsTipBalloonGuaranteedLabel, oddsTipBalloonExtraCardLabel;

  static constexpr auto Fields() {
    using T = ChestPreviewPopup;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"buttonLabel", &T::buttonLabel}, Field{"buttonHeadingLabel", &T::buttonHeadingLabel},
                   Field{"chestIcon", &T::chestIcon}, Field{"chestLabel", &T::chestLabel},
                   Field{"goldQuantityLabel", &T::goldQuantityLabel},
                   Field{"cardsQuantityLabel", &T::cardsQuantityLabel}, Field{"contentsGOs", &T::contentsGOs},
                   Field{"contentsLabels", &T::contentsLabels}, Field{"contentsContainers", &T::contentsContainers},
                   Field{"contentsPreviewEntryPrefab", &T::contentsPreviewEntryPrefab},
                   Field{"oddsTipBalloonGO", &T::oddsTipBalloonGO},
                   Field{"oddsTipBalloonGuaranteedLabel", &T::oddsTipBalloonGuaranteedLabel},
                   Field{"oddsTipBalloonExtraCardLabel", &T::oddsTipBalloonExtraCardLabel}});
  }

  // The player panel goes, the currency meters stay.
  bool HidePlayerInfo() const override { return true; }
  bool HideCurrencyMeters() const override { return false; }

  // The shop's and the arena map's form: prices (0 and 0 for a look only).
  ::Orrindel::Promise<void> Init(std::shared_ptr<Common::ChestTable> chestTable, int goldCost, int gemCost);
  // The timed chest's form; without a chest table for the player's arena the popup closes at once and the
  // answer is already given, so the opener goes on as if confirmed.
  ::Orrindel::Promise<void> Init(std::shared_ptr<Common::TimedReward> timedReward, bool hasActive);
  void ConfirmPurchase();
  void ToggleOddsTipBalloon();

  const std::shared_ptr<Common::ChestTableSummary>& Summary() const { return chestTableSummary; }

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void UpdateButtonForTimedRewards();
  void UpdateUI();
  void ShowInsufficient();
  std::shared_ptr<Common::ChestTableSummary> SummaryOf(const Common::ChestTable& table) const;

  std::shared_ptr<Common::ChestTable> chestTable;
  std::shared_ptr<Common::ChestTableSummary> chestTableSummary;
  int gemCost = 0;
  int goldCost = 0;
  std::shared_ptr<Common::TimedReward> timedReward;
  bool hasActiveTimedReward = false;
  ::Orrindel::Promise<void> promise;
};

}  // namespace Orrindel::Client
