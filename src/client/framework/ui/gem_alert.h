// The confirmation of a purchase for gems: an alert whose OK button shows the gem price and checks it again
// when pressed, since the gems may have gone since the alert opened. A player who is short is sent to the gem
// packs instead, and the purchase does not happen. The UI manager shows it (ShowGemAlert); the store sets the
// two hooks when it starts.
#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "client/framework/ui/base_alert.h"

namespace Orrindel::Client {

class GemAlert : public BaseAlert {
 public:
  static constexpr const char* Template = "ui/alerts/gem_alert";
  static constexpr const char* NotEnoughGems = "You don't have enough gems!";

  // The signed-in player's gems; unset: none.
  static inline std::function<int()> CurrentGems;
  // Opens the shop at its gem packs with a flash message.
  static inline std::function<void(const std::string& message)> ShowGemVendor;

  static constexpr auto Fields() { return BaseAlert::Fields(); }

  void Init(const std::string& titleText, const std::string& messageText, int gemCost, Action okAction,
            Action cancelAction);
  int Cost() const { return cost; }
  // Buys when the gems still suffice; otherwise opens the gem packs and closes, running only the cancel action.
  void OnOK() override;

 private:
  int cost = 0;
};

}  // namespace Orrindel::Client
