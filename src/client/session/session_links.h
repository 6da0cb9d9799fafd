// Where the session reaches the parts of the client that start-up creates but that live in other folders: the
// tutorial, the quest tracker, the story and hero creation screens, the town and battle controllers, the
// session singletons of the store, the arena and the guilds, the social network, analytics and the rate dialog.
// Each owner sets its entry once when the program starts (the client's component registration does it); an
// entry left empty makes that step do nothing, so the session still runs without the part.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/json.h"
#include "base/promise.h"
#include "client/net/handshake_records.h"
#include "client/net/vovoru_vovizav.h"
#include "common/simulation/character_enums.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

struct SessionLinks {
  // Installs the town's session (the tutorial, the quests and the town use it) once the REST client exists.
  static inline std::function<void()> InstallTownSession;
  // TutorialController.Init(): at the session start and before every return to the town after an error.
  static inline std::function<void()> InitTutorial;
  // QuestTrackerManager.Init with the handshake's quest data.
  static inline std::function<void(const std::optional<QuestData>&)> InitQuestTracker;
  // Creates the singletons that start themselves on their first frame: the preview renderer, the store and the
  // arena's battle alerts (the socket channel and the guilds' channel are the session's own).
  static inline std::function<void()> CreateSessionSingletons;
  // The push notifications' singleton, made before every first join of a place.
  static inline std::function<void()> CreateNotificationManager;

  // The town's controller for a Social dungeon, else a battle's. May give null.
  static inline std::function<std::unique_ptr<WorldController>(const std::shared_ptr<Common::Dungeon>&, bool social,
                                                               Common::CharacterFaction)>
      CreateWorldController;
  // The current place's TeleportToArea.
  static inline std::function<void(WorldController&, const std::string& dungeonDefId,
                                   std::optional<Common::Vector> spawnPosition,
                                   std::shared_ptr<Common::AnimationDefinition> animation)>
      TeleportToArea;

  // StorySequenceUI.Init() on the spawned intro popup; resolves when the story ends.
  static inline std::function<Promise<void>(Platform::Node& story)> RunStory;
  // CharacterCustomizationUI.Init(isCreating true, created) on the spawned screen.
  static inline std::function<void(Platform::Node& screen, std::function<void()> created)> BeginHeroCreation;

  // PVPLoadingSplash.Init(player, target) on the spawned attacker-versus-defender splash.
  static inline std::function<void(Platform::Node& splash, const std::shared_ptr<Common::Player>& player,
                                   const std::shared_ptr<Common::Player>& target)>
      InitPvpSplash;

  // The social network: its SDK start (then an app activation) and its configuration for this player.
  static inline std::function<void()> InitializeSocialSdk;
  static inline std::function<void(bool newPlayer)> ConfigureSocialPlatform;

  // Analytics: the user id and one batch of user properties; a new session; the end of one at a pause.
  static inline std::function<void(uint32_t userId, const Json& userProperties)> IdentifyAnalyticsUser;
  static inline std::function<void()> RestartAnalyticsSession;
  static inline std::function<void()> StoreAnalyticsSessionEnd;

  // ServerRequestManager.ReportExpiredBattle, for a battle that ended before it could be joined.
  static inline std::function<void(const Common::Dungeon::DungeonInstance&)> ReportExpiredBattle;
  // ServerRequestManager.GetVendorDeals (POST "players/vendors/deals"): calls back with the deals on success.
  static inline std::function<void(std::function<void(const std::vector<Json>&)>)> GetVendorDeals;
  // IAPManager.GetProductForDeal: whether the store has a product for the deal.
  static inline std::function<bool(const Json& deal)> HasStoreProduct;

  // The rate-the-app dialog: configured at the session start, asked to show by the town.
  static inline std::function<void(const Json& configuration)> ConfigureRateDialog;
  static inline std::function<void()> ShowRateDialog;
};

}  // namespace Orrindel::Client
