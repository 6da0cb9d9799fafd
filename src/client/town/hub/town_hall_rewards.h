// The town's answer to arriving and to levelling up. The join loop asks the server for the town's state and
// shows its pending level-up rewards one by one, oldest first, each followed by the level-up follow-up, and
// then the maintenance notice, the guild tip and the rate dialog. The follow-up shows "LEVEL UP!" over the hero
// to the whole room, opens the level-up splash and fetches the vendor deals again. Owned by the town hub
// controller; replies that arrive after it is gone still change the player model, and show nothing.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/object.h"

namespace Orrindel::Client {

struct CollectRewardResponse;
struct JoinTownHallResponse;

class TownHallRewards : public Object, public std::enable_shared_from_this<TownHallRewards> {
 public:
  static constexpr std::string_view JoinedTownHallEvent = "TownHallController:JoinedTownHall";
  static constexpr const char* LevelUpMessage = "LEVEL UP!";

  // `owner` sends the joined event; it owns this object and outlives it.
  explicit TownHallRewards(Object& owner);

  // The join loop: one join request, and another after each pending reward.
  void HandlePostLoad();
  // "post_level_up": collects the oldest pending reward, shows it if any, then the follow-up. Never joins. A level
  // gained while a loot reveal is still showing is answered once no reveal is left: the reveal's opener applies
  // its own reply's balances when it ends, and those would undo a pending reward granted in between.
  void OnPlayerLevelUp();
  void HandleLevelUpReward(const CollectRewardResponse& reward, const std::function<void()>& then);
  void PostLevelUp();

  // Copies the reply's numbers into the player, each only when it differs, so that only changes are sent.
  static void ApplyJoinNumbers(const JoinTownHallResponse& reply);

 private:
  void OnJoined(const JoinTownHallResponse& reply);
  void ShowNotices(const JoinTownHallResponse& reply);
  void CollectOldestReward();
  static bool RevealShowing();
  void AnswerDeferredLevelUps();

  Object& owner;
  int deferredLevelUps = 0;
  bool waitingForReveals = false;
};

}  // namespace Orrindel::Client
