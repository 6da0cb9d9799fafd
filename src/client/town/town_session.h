// What the town, the tutorial, the quests and the story need of the running session: the signed-in player, the
// local character, the build's switches, analytics and the REST calls they make. The session installs one
// implementation at start-up (RequestTownSession, over the request manager); tests install recorders. Only the
// main thread uses it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/promise.h"

namespace Orrindel::Common {
class Player;
class Character;
class NewStateTracking;
class EncounterDefinition;
enum class QuestType : int32_t;
enum class NewStateTrackingType : int32_t;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

struct CheckForMaintenanceResponse;
struct CollectRewardResponse;
struct JoinTownHallResponse;
struct QuestRewardResponse;
struct QuestData;
struct QuestRefreshResponse;
struct NewStateTrackingResponse;

class TownSession {
 public:
  using StateList = std::optional<std::vector<std::string>>;
  template <class T>
  using Reply = std::function<void(const T&)>;

  virtual ~TownSession() = default;

  // The installed session; throws when none is installed.
  static TownSession& Current();
  static bool IsInstalled();
  // Replaces the session; null uninstalls it.
  static void Install(std::shared_ptr<TownSession> session);

  // The signed-in player, or null before the game handshake.
  virtual std::shared_ptr<Common::Player> Player() = 0;
  // The local player's character in the current place, or null.
  virtual std::shared_ptr<Common::Character> LocalCharacter() = 0;
  virtual bool IsDevelopmentBuild() = 0;
  // The application handshake asked to leave the tutorial out.
  virtual bool SkipTutorial() = 0;

  // One analytics event: a namespace chain ("Tutorial", or "UI/Vendors") and a field.
  virtual void SendAnalyticsEvent(std::string_view nameSpace, std::string_view field) = 0;

  // Background requests; the reply carries the list the server stored. Replies come on success only.
  virtual void UpdateTutorialState(const StateList& state, Reply<StateList> reply) = 0;
  virtual void UpdateTutorialTipsState(const StateList& state, Reply<StateList> reply) = 0;
  // A background request without alerts and without reply.
  virtual void UpdateQuestState(const std::string& questId, const OrderedMap<std::string, int>& progress) = 0;
  virtual void CompleteQuest(const std::string& questId, Reply<QuestRewardResponse> reply) = 0;
  // The public record of a special bot; the reply may carry no player.
  virtual void GetSpecialBot(const std::string& botId, Reply<std::shared_ptr<Common::Player>> reply) = 0;

  // ---- the town's arrival
  // "players/town_hall/join" in the background.
  virtual void JoinTownHall(Reply<JoinTownHallResponse> reply) = 0;
  // "players/rewards/collect_oldest"; the reply's Rewards are absent when nothing waits.
  virtual void CollectOldestReward(Reply<CollectRewardResponse> reply) = 0;
  // The "Upcoming Maintenance" alert while the server prepares maintenance; true once it was confirmed.
  virtual Promise<bool> ShowPendingMaintenanceAlertIfActive(const CheckForMaintenanceResponse& maintenance) = 0;
  virtual Promise<void> TryShowGuildTip() = 0;
  virtual void TryShowRateDialog() = 0;
  // Fetches the vendor deals when the cache is old, or always when forced.
  virtual void UpdateVendorDeals(bool forceUpdate) = 0;
  // "players/update_new_state_tracking" in the background; the reply carries the seen-up-to times. A session
  // that cannot send it logs and never replies.
  virtual void UpdateNewStateTracking(Common::NewStateTrackingType type,
                                      Reply<std::shared_ptr<Common::NewStateTracking>> reply);

  // ---- quests, profiles and the map
  virtual void GetQuests(Reply<QuestData> reply) = 0;
  // New quests of the type for gems; the reply carries the gem balance after paying.
  virtual void RefreshQuests(Common::QuestType type, Reply<QuestRefreshResponse> reply) = 0;
  virtual void CheckForMaintenance(Reply<CheckForMaintenanceResponse> reply) = 0;
  // Another player's public record, as the server knows it now.
  virtual void GetPlayer(uint32_t playerId, Reply<std::shared_ptr<Common::Player>> reply) = 0;
  // The gem price on the OK button; nothing happens while another alert is up.
  virtual void ShowGemAlert(const std::string& title, const std::string& message, int gemCost,
                            std::function<void()> ok) = 0;
  virtual bool IsPlayerInTownHall() = 0;
  // Leaves the current place for a battle of the dungeon with the encounter, as the attacker.
  virtual void JoinDungeon(const std::string& dungeonId, std::shared_ptr<Common::EncounterDefinition> encounter) = 0;
  virtual void LoadTownHall() = 0;
  // Resolves after that many seconds of the game's clock, whichever screen asked.
  virtual Promise<void> WaitFor(double seconds) = 0;
};

}  // namespace Orrindel::Client
