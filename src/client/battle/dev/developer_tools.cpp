/*
 * Connects the developer tools to the rest of the client in two steps. It first registers their
 * component types and the methods that templates can bind by name, then fills the function slots
 * through which the options screen and the dungeon info UI open them. The openers capture nothing
 * and look up the UI manager at each call, so they can be installed before one exists and do
 * nothing while there is none.
 */
#include "client/battle/dev/developer_tools.h"

#include "client/battle/dev/animation_previewer.h"
#include "client/battle/dev/character_stat_inspector.h"
#include "client/battle/dev/debug_menu.h"
#include "client/battle/dev/hud_metrics.h"
#include "client/battle/dev/player_tweaker.h"
#include "client/battle/dev/skill_tester.h"
#include "client/battle/pvp/dungeon_info_ui.h"
#include "client/framework/options/options_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "platform/scene/component_types.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

// The strings are the names templates use, so renaming a class or method in C++ must leave them
// alone or change the templates too.
void RegisterTypes() {
  using Platform::ComponentTypes;
  ComponentTypes::Add<DebugMenu>("DebugMenu").Method("Close", &DebugMenu::Close);
  ComponentTypes::Add<DebugMenuItem>("DebugMenuItem").Method("OnClick", &DebugMenuItem::OnClick);
  ComponentTypes::Add<AnimationPreviewer>("AnimationPreviewer")
      .Method("OnNameClick", &AnimationPreviewer::OnNameClick)
      .Method("Close", &AnimationPreviewer::Close);
  ComponentTypes::Add<CharacterPreviewerEntry>("CharacterPreviewerEntry")
      .Method("OnClick", &CharacterPreviewerEntry::OnClick);
  ComponentTypes::Add<AnimationPreviewerEntry>("AnimationPreviewerEntry")
      .Method("OnClick", &AnimationPreviewerEntry::OnClick);
  ComponentTypes::Add<SkillTester>("SkillTester");
  ComponentTypes::Add<SkillTesterEntry>("SkillTesterEntry").Method("OnClick", &SkillTesterEntry::OnClick);
  // SetLevel and SetRank also have overloads that take text; the casts pick the ones without
  // arguments.
  ComponentTypes::Add<PlayerTweaker>("PlayerTweaker")
      .Method("SetLevel", static_cast<void (PlayerTweaker::*)()>(&PlayerTweaker::SetLevel))
      .Method("SetRank", static_cast<void (PlayerTweaker::*)()>(&PlayerTweaker::SetRank))
      .Method("ResetCampaignQuests", &PlayerTweaker::ResetCampaignQuests)
      .Method("ResetMainQuest", &PlayerTweaker::ResetMainQuest)
      .Method("ResetDailyQuests", &PlayerTweaker::ResetDailyQuests)
      .Method("ResetPlayer", &PlayerTweaker::ResetPlayer)
      .Method("Close", &PlayerTweaker::Close);
  ComponentTypes::Add<CharacterStatInspector>("CharacterStatInspector").Method("Close", &CharacterStatInspector::Close);
  ComponentTypes::Add<HUDMetrics>("HUDMetrics");
}

void OpenDebugMenu(std::vector<OptionsUI::MenuEntry> entries) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto& menu = ui->SpawnPopup<DebugMenu>(DebugMenu::Template);
  // A handle, unlike a pointer, can be tested at the click, when the menu may already be gone.
  auto handle = Platform::HandleOf(&menu);
  for (OptionsUI::MenuEntry& entry : entries)
    menu.AddItem(entry.first, [handle, action = std::move(entry.second)] {
      // A choice closes the menu, then runs.
      if (handle) handle->Close();
      // Closing may destroy the row that owns this function. It can still run its action because
      // DebugMenuItem::OnClick calls a copy. An entry with an empty action just closes the menu.
      if (action) action();
    });
}

void InstallOpeners() {
  using Tools = OptionsUI::DeveloperTools;
  Tools::OpenDebugMenu = OpenDebugMenu;
  Tools::OpenAnimationPreviewer = [] {
    if (UIManager* ui = UIManager::Instance()) ui->SpawnOverlay<AnimationPreviewer>(AnimationPreviewer::Template);
  };
  Tools::SpawnPlayerTweaker = [] {
    if (UIManager* ui = UIManager::Instance()) ui->SpawnPrefab<PlayerTweaker>(PlayerTweaker::Template);
  };
  DungeonInfoUI::InitCharacterStatInspector = [](Platform::Node& inspector,
                                                 const std::shared_ptr<Common::Dungeon>& dungeon) {
    if (auto* shown = inspector.Find<CharacterStatInspector>()) shown->Init(dungeon);
  };
}

}  // namespace

void RegisterDeveloperTools() {
  // DebugMenu is the first type registered, so it serves as the mark that setup has run.
  // Registering it anywhere else beforehand would skip all the other types and the openers.
  if (Platform::ComponentTypes::Find("DebugMenu")) return;
  RegisterTypes();
  InstallOpeners();
}

}  // namespace Orrindel::Client
