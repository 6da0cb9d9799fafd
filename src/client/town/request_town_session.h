// The town session of a running game: the player and the build's switches from the request pipeline and the
// configuration, the tutorial, quest and bot requests sent through the request manager, and the local
// character and analytics through the hooks the session controller gives. The session controller installs it
// once the request manager exists.
#pragma once

#include <functional>
#include <memory>
#include <string>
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
    std::function<bool()> IsPlayerInTownHall;                 // empty: never in the town
    std::function<void(const std::string& dungeonId, std::shared_ptr<Common::EncounterDefinition>)>
        JoinDungeon;                                       // empty: stays
    std::function<void()> LoadTownHall;                    // empty: stays
    std::function<Promise<void>(double seconds)> WaitFor;  // the game's promise timer; empty: at once
    // empty: the common alert, its OK button reading the price
    std::function<void(const std::string& title, const std::string& message, int gemCost, std::function<void()> ok)>
        ShowGemAlert;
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
  void GetQuests(Reply<QuestData> reply) override;
  void RefreshQuests(Common::QuestType type, Reply<QuestRefreshResponse> reply) override;
  void CheckForMaintenance(Reply<CheckForMaintenanceResponse> reply) override;
  void GetPlayer(uint32_t playerId, Reply<std::shared_ptr<Common::Player>> reply) override;
  void ShowGemAlert(const std::string& title, const std::string& message, int gemCost,
                    std::function<void()> ok) override;
  bool IsPlayerInTownHall() override;
  void JoinDungeon(const std::string& dungeonId, std::shared_ptr<Common::EncounterDefinition> encounter) override;
  void LoadTownHall() override;
  Promise<void> WaitFor(double seconds) override;

 private:
  ServerRequestManager& requests;
  Hooks hooks;
};

}  // namespace Orrindel::Client
