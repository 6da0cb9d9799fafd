/*
 * Builds the catalogue of analytics fields once and indexes the UI ones by text key. The
 * constructor makes each namespace, hangs fields in it, and files screens and banners through
 * IndexField under several spellings. FindUIField then answers from that index. Fields outside the
 * UI group are reached only as members of the catalogue, not by key.
 */
#include "client/session/analytics/analytics_module.h"

#include "client/session/analytics/analytics_adapters.h"

namespace Orrindel::Client {

namespace {

using Namespace = std::shared_ptr<const AnalyticsNamespace>;

// Open and Close share one namespace node, which hangs under the given UI node.
AnalyticsModule::ScreenFields ScreenIn(const Namespace& ui, const char* name) {
  Namespace screen = AnalyticsNamespace::Make(name, ui);
  return {{"Open", screen}, {"Close", screen}};
}

AnalyticsModule::BannerFields BannerIn(const Namespace& ui, const char* name) {
  Namespace banner = AnalyticsNamespace::Make(name, ui);
  return {{"Join", banner}, {"Dismiss", banner}};
}

}  // namespace

// The static is built on the first call, and later calls return the same object. The constructor
// must not call Get or FindUIField, since that would re-enter the unfinished initialisation.
const AnalyticsModule& AnalyticsModule::Get() {
  static const AnalyticsModule catalogue;
  return catalogue;
}

AnalyticsModule::AnalyticsModule() {
  // A null namespace makes these differ from fields of the same name elsewhere: this "Definition
  // ID" is not equal to the one under "Dungeon".
  DefinitionIDField = {"Definition ID", nullptr};
  ProductIDField = {"Product ID", nullptr};

  Namespace dungeon = AnalyticsNamespace::Make("Dungeon");
  Dungeon = {{"Definition ID", dungeon}, {"Party Size", dungeon}};

  Namespace notification = AnalyticsNamespace::Make("Notification");
  Notification = {{"Type", notification}, {"Received", notification}, {"Opened", notification}};

  Namespace player = AnalyticsNamespace::Make("Player");
  // The groups are filled by position, so the order here must follow the member order in the
  // header. Swapping two entries would still compile and report values under the wrong name.
  Player = {{"ID", player},
            {"Device ID", player},
            {"$name", player},
            {"Character ID", player},
            {"Experience", player},
            {"Level", player},
            {"Arena", player},
            {"Gold", player},
            {"Gems", player},
            {"Level Up", player},
            {"Skill Cast Count", player},
            {"Device Model", player},
            {"Operating System", player}};

  Namespace session = AnalyticsNamespace::Make("Session");
  Session = {{"Start", session}, {"End", session}, {"Duration", session}};

  Namespace story = AnalyticsNamespace::Make("Story");
  Story = {{"Start", story}, {"Halfway", story}, {"End", story}};

  // Only the namespace is kept, because step fields are made on request by BuildStepField.
  Tutorial.Namespace = AnalyticsNamespace::Make("Tutorial");

  Namespace ui = AnalyticsNamespace::Make("UI");
  UI.Namespace = ui;
  // Pairs the class name used in keys with the member to fill, so that one loop can set and index
  // all these screens.
  const std::pair<const char*, ScreenFields UIFields::*> screens[] = {
      {"InventoryScreen", &UIFields::InventoryScreen},
      {"ClassSelectScreen", &UIFields::ClassSelectScreen},
      {"CharacterCustomizationScreen", &UIFields::CharacterCustomizationScreen},
      {"SkillsScreen", &UIFields::SkillsScreen},
      {"TrainerScreen", &UIFields::TrainerScreen},
      {"EncounterScreen", &UIFields::EncounterScreen},
      {"QuestsScreen", &UIFields::QuestsScreen},
      {"VendorsScreen", &UIFields::VendorsScreen},
      {"GuildManagementScreen", &UIFields::GuildManagementScreen},
      {"GuildRosterScreen", &UIFields::GuildRosterScreen},
      {"GuildMembershipScreen", &UIFields::GuildMembershipScreen},
      {"WorkshopScreen", &UIFields::WorkshopScreen},
      {"PlayerScreen", &UIFields::PlayerScreen},
      {"GuildInfoScreen", &UIFields::GuildInfoScreen},
      {"CraftingScreen", &UIFields::CraftingScreen},
      {"PVPLeaderboardScreen", &UIFields::PVPLeaderboardScreen},
      {"PVPWorldMapScreen", &UIFields::PVPWorldMapScreen},
      {"BattleLogScreen", &UIFields::BattleLogScreen},
      {"MessagingScreen", &UIFields::MessagingScreen}};
  // Runs parallel to the table above: entry i names the namespace of screen i. Both need the same
  // length and order, as the loop takes its bound from the table above and would read past the end
  // of a shorter list here.
  const char* namespaces[] = {"Inventory",       "ClassSelect",      "CharacterCustomization",
                              "Skills",          "Trainer",          "Encounters",
                              "Quests",          "Vendors",          "Guild Management",
                              "Guild Roster",    "Guild Membership", "Workshop",
                              "Player",          "Guild Info",       "Crafting",
                              "PVP Leaderboard", "PVP World Map",    "Battle Log",
                              "Messaging"};
  for (size_t i = 0; i < std::size(screens); ++i) {
    // The member is filled before it is indexed, because the index stores copies of the fields.
    UI.*screens[i].second = ScreenIn(ui, namespaces[i]);
    IndexScreen(screens[i].first, UI.*screens[i].second);
  }
  Namespace iap = AnalyticsNamespace::Make("IAP", ui);
  UI.IAPScreen.Open = {"Open", iap};
  UI.IAPScreen.Close = {"Close", iap};
  UI.IAPScreen.CancelPurchase = {"Cancel Purchase", iap};
  IndexScreen("IAPScreen", UI.IAPScreen);
  // IndexScreen sees only the Open and Close of the base struct, so the extra field is indexed
  // separately.
  IndexField("IAPScreen", UI.IAPScreen.CancelPurchase);
  UI.BattleNotification = BannerIn(ui, "Battle Notification");
  UI.DungeonNotification = BannerIn(ui, "Dungeon Notification");
  // Banners have Join and Dismiss in place of Open and Close, so they bypass IndexScreen.
  for (const auto& [className, banner] : {std::pair{"BattleNotification", &UI.BattleNotification},
                                          std::pair{"DungeonNotification", &UI.DungeonNotification}}) {
    IndexField(className, banner->Join);
    IndexField(className, banner->Dismiss);
  }
}

void AnalyticsModule::IndexScreen(const std::string& className, const ScreenFields& fields) {
  IndexField(className, fields.Open);
  IndexField(className, fields.Close);
}

// Files one field under three keys. For the roster's Open these are "UI.GuildRosterScreen.Open",
// "UI.Guild Roster.Open" and "UI - Guild Roster Open". The field must have a namespace, since its
// parent is dereferenced. A key that is already present is overwritten by the later field.
void AnalyticsModule::IndexField(const std::string& className, const AnalyticsField& field) {
  uiFieldsByKey["UI." + className + "." + field.Name] = field;
  uiFieldsByKey["UI." + field.Parent->Name + "." + field.Name] = field;
  uiFieldsByKey[MixpanelAnalyticsFieldNameAdapter().Adapt(field)] = field;
}

// The map's transparent comparison lets the view be looked up without building a string. The match
// is exact, including case and blanks. The pointer refers into the catalogue's own map, which does
// not change after construction, so callers may keep it but do not own it.
const AnalyticsField* AnalyticsModule::FindUIField(std::string_view key) {
  const auto& index = Get().uiFieldsByKey;
  auto found = index.find(key);
  return found == index.end() ? nullptr : &found->second;
}

}  // namespace Orrindel::Client
