// What the presentation of a place uses of the session controller, the content manager, the audio manager and
// the request layer. The session controller fills it when it starts; each entry that is left empty is skipped
// with a warning in the log, or takes the plain default named beside it. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/promise.h"
#include "base/promise_timer.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Common {
class Character;
class Dungeon;
class LootResult;
class Player;
class QuestDefinition;

}  // namespace Orrindel::Common

namespace Orrindel::Client {

class PlayerAI;

// A reply of the end of a battle: the request layer's record, and what the battle flow reads of it.
struct BattleReply {
  std::any Reply;
  std::optional<std::vector<Common::Player::UnlockedFeature>> UnlockedFeatures;
  std::optional<std::string> SpecialBotOpponentId;  // arena results only
};

// What the summary of a battle is opened with.
struct SummaryRequest {
  bool IsPVP = false;
  int WinningFaction = -1;
  std::shared_ptr<PlayerAI> Player;
  std::any InitialPlayerState;  // empty when the state request failed
  BattleReply Completion;
  std::optional<BattleReply> ArenaResult;
  std::shared_ptr<Common::QuestDefinition> Quest;  // a campaign quest completed with the battle, or null
  std::any QuestReply;
};

struct WorldServices {
  using CharacterPtr = std::shared_ptr<Common::Character>;
  using LootList = std::vector<std::shared_ptr<Common::LootResult>>;

  static WorldServices& Current();

  // ---- the session
  std::function<std::shared_ptr<Common::Player>()> Player;
  std::function<Platform::Node*()> MainCamera;  // the node of the world's main camera
  std::function<PromiseTimer*()> Timer;         // the session's promise timer
  std::function<void()> LoadTownHall;
  std::function<void()> ReportCombatReady;
  std::function<void()> ReportSpawnReady;  // on the current room client, when there is one
  std::function<double()> RecentlyWonTimeLeft;
  // The tutorial's own events reach the global bus only while a tutorial runs.
  std::function<void(const char* name, Object* sender)> SendTutorialEvent;
  // The local player's character of the current place. It outlives the place: the next place clears it.
  CharacterPtr LocalCharacter;

  // ---- the simulation: a client AI for the character, lifespan unlimited, attached to the dungeon. Default:
  // the simulation's own character AI.
  std::function<std::shared_ptr<PlayerAI>(const std::shared_ptr<Common::Dungeon>&, const CharacterPtr&)> CreatePlayerAI;

  // ---- content. Default: the built-in resources.
  std::function<Platform::Node*(const std::string& name, Platform::Node* parent)> SpawnPrefab;
  std::function<Promise<Platform::Node*>(const std::string& name, Platform::Node* parent)> SpawnPrefabAsync;
  // Warms the textures of the named templates; resolves once they are ready.
  std::function<Promise<void>(const std::vector<std::string>& names)> WarmTextures;
  std::function<void(const std::string& music, float fadeSeconds)> PlayMusic;

  // ---- requests
  std::function<Promise<LootList>(const std::shared_ptr<Common::Dungeon>&)> RollKillLoot;

  std::function<Promise<std::any>()> GetCurrentPlayerState;
  std::function<Promise<BattleReply>(const std::shared_ptr<Common::Dungeon>&, bool didWin)> CompleteDungeon;
  std::function<Promise<BattleReply>(const std::string& instance)> GetPVPBattleResult;

  // ---- the end of a battle: the summary overlay (resolves when it closes), a dialog sequence (resolves when
  // it ends), the campaign quest of the quest trackers, and the grey-out of a lost battle on the main camera.
  std::function<Promise<void>(const SummaryRequest&)> OpenSummary;
  std::function<Promise<void>(const std::string& dialogId)> PlayDialog;
  std::function<std::shared_ptr<Common::QuestDefinition>()> CampaignQuest;
  std::function<bool()> IsCampaignQuestReady;
  std::function<Promise<std::any>()> CompleteCampaignQuest;
  std::function<void(Platform::Node& camera, bool on)> SetDeathEffect;

  // Shorthands for the entries above.
  Platform::Node* Spawn(const std::string& name, Platform::Node* parent) const;
  Promise<Platform::Node*> SpawnAsync(const std::string& name, Platform::Node* parent) const;
  Promise<void> Warm(const std::vector<std::string>& names)
      const;  // Default: the grey-out effect on the main camera, added or removed.
  void GreyOut(bool on) const;
  std::shared_ptr<PlayerAI> MakePlayerAI(const std::shared_ptr<Common::Dungeon>& dungeon,
                                         const CharacterPtr& character) const;
  PromiseTimer* GetTimer() const { return Timer ? Timer() : nullptr; }
  std::shared_ptr<Common::Player> GetPlayer() const { return Player ? Player() : nullptr; }
  Platform::Node* GetMainCamera() const { return MainCamera ? MainCamera() : nullptr; }
};

}  // namespace Orrindel::Client
