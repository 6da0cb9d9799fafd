// What the arena's screens need of the session and of the screens that other folders own: the signed-in player,
// the request manager, joining places, the quest tracker and tutorial, the maintenance alert, analytics, and the
// borrowed screens (the profile, the guild page, the campaign popup, card and chest previews, guild banners).
// Each entry starts out wired to the session's own objects; tests and the owners of the borrowed screens replace
// entries. An entry left empty makes its step do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/promise.h"
#include "common/simulation/character_enums.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Common {
class Character;
class CharacterDefinition;
class ChestTable;
class EncounterDefinition;
class Guild;
class Item;
class Player;
class SkillInstance;
}  // namespace Orrindel::Common
namespace Orrindel::Platform {
struct Sprite;
class Node;
}  // namespace Orrindel::Platform

namespace Orrindel::Client {

class QuestInstance;
class ServerRequestManager;
struct GuildLeaderboardResponse;

struct ArenaLinks {
  using PlayerPtr = std::shared_ptr<Common::Player>;
  using QuestPtr = std::shared_ptr<QuestInstance>;

  // ---- the session
  static std::function<PlayerPtr()> LocalPlayer;
  static std::function<ServerRequestManager*()> Server;
  static std::function<std::shared_ptr<Common::Character>()> LocalCharacter;
  static std::function<bool()> IsDevelopmentBuild;
  // A quiet sprite load by asset name; null for an asset that is not there.
  static std::function<std::shared_ptr<const Platform::Sprite>(const std::string& name)> TrySprite;

  // GameController.JoinDungeon: an encounter as attacker; a stored rival's record with a side; a side alone.
  static std::function<void(const std::string& dungeonId, std::shared_ptr<Common::EncounterDefinition>)> JoinEncounter;
  static std::function<void(const std::string& dungeonId, PlayerPtr target, Common::CharacterFaction)> JoinAgainst;
  static std::function<void(const std::string& dungeonId, Common::CharacterFaction)> JoinAsFaction;
  static std::function<void(const Common::Dungeon::DungeonInstance&)> JoinDungeonInstance;
  // The maintenance check, then GameController.ShowPendingMaintenanceAlertIfActive: resolves true when the
  // server is preparing for maintenance (the player saw the alert); a failed check never resolves.
  static std::function<Promise<bool>()> CheckMaintenance;

  // ---- quests and the tutorial
  static std::function<QuestPtr()> CampaignQuest;
  static std::function<std::vector<QuestPtr>()> ActiveQuests;
  static std::function<void(const std::string& eventName, Object* sender)> SendTutorialEvent;
  static std::function<bool()> IsTutorialActive;

  // ---- analytics: one field ("UI.Battle Notification.Join") and whether it goes in a batch
  static std::function<void(const std::string& field, bool batched)> SendAnalytics;

  // ---- screens of other folders
  // CampaignQuestPopup.Init on "ui/quests/campaign_quest_popup": calls `start` once the player confirms.
  static std::function<void(const QuestPtr& quest, std::shared_ptr<Common::CharacterDefinition> boss, PlayerPtr bot,
                            const std::string& unlockText, std::function<void()> start)>
      OpenCampaignQuestPopup;
  // PlayerUI on "ui/players/player_ui" over the current screen: from a partial record, or loaded by id.
  static std::function<void(PlayerPtr partial)> OpenPlayerProfile;
  static std::function<void(uint32_t playerId)> OpenPlayerProfileById;
  // GuildInfoUI on "ui/guilds/guild_info_ui" over the current screen.
  static std::function<void(std::shared_ptr<Common::Guild>)> OpenGuildInfo;
  // GuildUI.SpawnGuildBanner into a wrapper, with or without its rod.
  static std::function<void(Platform::Node& wrapper, std::shared_ptr<Common::Guild>, bool withRod)> SpawnGuildBanner;
  // The read-only info overlays of a card, and the chest preview of a chest table at no price.
  static std::function<void(std::shared_ptr<Common::Item>)> ShowItemInfo;
  static std::function<void(std::shared_ptr<Common::SkillInstance>)> ShowSkillInfo;
  static std::function<void(std::shared_ptr<Common::ChestTable>)> ShowChestPreview;
  // The guild ranking, GET "guilds/leaderboard".
  static std::function<void(std::function<void(const GuildLeaderboardResponse&)>)> GetGuildLeaderboard;

  static PlayerPtr Player() { return LocalPlayer ? LocalPlayer() : nullptr; }
  static ServerRequestManager* Requests() { return Server ? Server() : nullptr; }
  static std::shared_ptr<const Platform::Sprite> Sprite(const std::string& name) {
    return TrySprite && !name.empty() ? TrySprite(name) : nullptr;
  }
  static void TutorialEvent(const std::string& name, Object* sender) {
    if (SendTutorialEvent) SendTutorialEvent(name, sender);
  }
  static void Analytics(const std::string& field, bool batched) {
    if (SendAnalytics) SendAnalytics(field, batched);
  }
};

}  // namespace Orrindel::Client
