// The catalogue of every analytics name the client uses: events, properties and the screens' opened and
// closed events, each a field in its namespace. Built once, on first use of Get, so that it is ready however
// early a caller asks (static initialisation of other files included). Read-only afterwards.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "client/session/analytics/analytics_field.h"

namespace Orrindel::Client {

struct AnalyticsModule {
  static constexpr const char* Id = "ID";
  static constexpr const char* DeviceId = "Device ID";
  static constexpr const char* Name = "Name";
  static constexpr const char* CharacterId = "Character ID";
  static constexpr const char* DefinitionId = "Definition ID";
  static constexpr const char* Experience = "Experience";
  static constexpr const char* Level = "Level";
  static constexpr const char* Arena = "Arena";
  static constexpr const char* Open = "Open";
  static constexpr const char* Close = "Close";
  static constexpr const char* Dismiss = "Dismiss";
  static constexpr const char* Accept = "Accept";
  static constexpr const char* Reject = "Reject";
  static constexpr const char* Purchase = "Purchase";
  static constexpr const char* Cancel = "Cancel";

  struct ScreenFields {
    AnalyticsField Open, Close;
  };
  struct IAPScreenFields : ScreenFields {
    AnalyticsField CancelPurchase;
  };
  struct BannerFields {
    AnalyticsField Join, Dismiss;
  };
  struct UIFields {
    std::shared_ptr<const AnalyticsNamespace> Namespace;
    ScreenFields InventoryScreen, ClassSelectScreen, CharacterCustomizationScreen, SkillsScreen, TrainerScreen,
        EncounterScreen, QuestsScreen, VendorsScreen;
    IAPScreenFields IAPScreen;
    ScreenFields GuildManagementScreen, GuildRosterScreen, GuildMembershipScreen, WorkshopScreen;
    BannerFields BattleNotification, DungeonNotification;
    ScreenFields PlayerScreen, GuildInfoScreen, CraftingScreen, PVPLeaderboardScreen, PVPWorldMapScreen,
        BattleLogScreen, MessagingScreen;
  };
  struct DungeonFields {
    AnalyticsField DefinitionId, PartySize;
  };
  struct NotificationFields {
    AnalyticsField Type, Received, Opened;
  };
  struct PlayerFields {
    AnalyticsField Id, DeviceId, Name, CharacterId, CharacterExperience, CharacterLevel, Arena, Gold, Gems, LevelUp,
        SkillCastCount, DeviceModel, OperatingSystem;
  };
  struct SessionFields {
    AnalyticsField Start, End, Duration;
  };
  struct StoryFields {
    AnalyticsField Start, Halfway, End;
  };
  struct TutorialFields {
    std::shared_ptr<const AnalyticsNamespace> Namespace;
    // A new field named after the step, in the "Tutorial" namespace, on every call.
    AnalyticsField BuildStepField(const std::string& stepId) const { return {stepId, Namespace}; }
  };

  AnalyticsField DefinitionIDField, ProductIDField;
  DungeonFields Dungeon;
  NotificationFields Notification;
  PlayerFields Player;
  SessionFields Session;
  StoryFields Story;
  TutorialFields Tutorial;
  UIFields UI;

  static const AnalyticsModule& Get();
  // A screen's field by the key that screens give: "UI.<screen>.<field>", where <screen> is the namespace's
  // name ("Guild Roster") or the catalogue's ("GuildRosterScreen"), or by its event text ("UI - Guild Roster
  // Open"). Null for a key the catalogue lacks.
  static const AnalyticsField* FindUIField(std::string_view key);

 private:
  AnalyticsModule();
  void IndexScreen(const std::string& className, const ScreenFields& fields);
  void IndexField(const std::string& className, const AnalyticsField& field);
  std::map<std::string, AnalyticsField, std::less<>> uiFieldsByKey;
};

}  // namespace Orrindel::Client
