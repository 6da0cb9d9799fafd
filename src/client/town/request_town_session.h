// The town session of a running game: the player and the build's switches from the request pipeline and the
// configuration, the tutorial, quest and bot requests sent through the request manager, and the local
// character and analytics through the hooks the session controller gives. The session controller installs it
// once the request manager exists.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "client/town/town_session.h"

namespace Orrindel::Client {

class ServerRequestManager;

class RequestTownSession : public TownSession {
 public:
  struct Hooks {
    std::function<std::shared_ptr<Common::Character>()> LocalCharacter;                          // empty: none
    std::function<void(std::string_view nameSpace, std::string_view field)> SendAnalyticsEvent;  // empty: dropped
    std::function<Promise<void>()> TryShowGuildTip;                                              // empty: no tip
    std::function<void()> TryShowRateDialog;                                                     // empty: no dialog
    std::function<void(bool forceUpdate)> UpdateVendorDeals;  // empty: the deals stay as cached
  };

  // The request manager must outlive this session.
  RequestTownSession(ServerRequestManager& requests, Hooks hooks);

  std::shared_ptr<Common::Player> Player() override;
  std::shared_ptr<Common::Character> LocalCharacter() override;
  bool IsDevelopmentBuild() override;
  bool SkipTutorial() override;
  void SendAnalyticsEvent(std::string_view nameSpace, std::string_view field) override;
  void UpdateTutorialState(const StateList& state, Reply<StateList> reply) override;
  void UpdateTutorialTipsState(const StateList& state, Reply<StateList> reply) override;
  void UpdateQuestState(const std::string& questId, const OrderedMap<std::string, int>& progress) override;
  void CompleteQuest(const std::string& questId, Reply<QuestRewardResponse> reply) override;
  void GetSpecialBot(const std::string& botId, Reply<std::shared_ptr<Common::Player>> reply) override;
  void JoinTownHall(Reply<JoinTownHallResponse> reply) override;
  void CollectOldestReward(Reply<CollectRewardResponse> reply) override;
  Promise<bool> ShowPendingMaintenanceAlertIfActive(const CheckForMaintenanceResponse& maintenance) override;
  Promise<void> TryShowGuildTip() override;
  void TryShowRateDialog() override;
  void UpdateVendorDeals(bool forceUpdate) override;
  void UpdateNewStateTracking(Common::NewStateTrackingType type,
                              Reply<std::shared_ptr<Common::NewStateTracking>> reply) override;

 private:
  ServerRequestManager& requests;
  Hooks hooks;
};

}  // namespace Orrindel::Client
