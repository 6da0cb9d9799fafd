/*
 * Seeds an account straight into the server's database before the client signs in, then helps a
 * journey drive the town by taps and compare both sides afterwards. SetUp, Record and ChangeRecord
 * share one database file and one device id, and do their database work inside OnServer.
 * HudControl finds nothing until an overworld exists, so ReachTown comes before any tap on the
 * HUD. Disagreement joins the two halves: it renders the client's player and the stored record
 * through Holdings and compares the texts.
 */
#include "returning_player_fixture.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "client/collection/loot/rewards_popup.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/bootstrap.h"
#include "client/session/game_controller.h"
#include "client/town/hub/overworld_ui.h"
#include "common/player/item.h"
#include "common/player/player.h"
#include "common/player/player_resource.h"
#include "common/player/skill_instance.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_rect.h"
#include "server/storage/database.h"
#include "server/storage/player_store.h"
#include "server/world/game_data.h"
#include "server/world/player_record.h"

namespace Orrindel::Client::Testing {

namespace {

// The ids are the sheet's keys; the rows are ignored. A sheet that is not an object gives an empty
// list.
std::vector<std::string> SheetIds(const Json& sheet) {
  std::vector<std::string> ids;
  if (sheet.IsObject())
    for (const auto& [id, row] : sheet.AsObject()) ids.push_back(id);
  return ids;
}

Json TextList(const std::vector<std::string>& texts) {
  Json list = Json::MakeArray();
  for (const auto& text : texts) list.Push(Json(text));
  return list;
}

}  // namespace

void ReturningPlayerFixture::SetUp() {
  RoadFixture::SetUp();
  // The client must use the same id that Create stores the account under below, or the two would
  // not meet.
  DeviceUtils::SetCachedDeviceId(DeviceId);
  std::filesystem::path file = root / "server" / "orrindel-server.db";
  server->OnServer([&] {
    const Server::GameData& game = *server->Context().Game;
    DateTime now = server->Context().Clock.UtcNow();
    Json state = Server::PlayerRecord::NewPlayerState(game, now, HeroName);
    // Every step and tip of the tutorial is behind this player.
    state.Set("TutorialState", TextList(SheetIds(game.Document["Tutorial Steps"])));
    state.Set("TutorialTipsState", TextList(SheetIds(game.Document["Tutorial Tips"])));
    Server::Database database(file);
    Server::Transaction transaction(database);
    Server::PlayerRecord record(state, game, now);
    // Runs after the tutorial lists are set, so a journey can still replace them, and before
    // Create, which moves `state` away.
    Shape(record, state);
    Server::PlayerStore(database).Create(DeviceId, std::move(state), now.Ticks());
    transaction.Commit();
    return 0;
  });
}

bool ReturningPlayerFixture::ReachTown() {
  // The three parts run in order and stop at the first failure: the town within 6000, input
  // enabled again within 600, then 30 more steps. The comma drops what Step gives and makes the
  // last part true.
  bool reached = Until(
      [this] {
        UIManager* ui = UIManager::Instance();
        // The start-up's intro animation, when the town loaded before it ended, is over too.
        return InPlace("town_hall") && OverworldUI::Current() && ui && ui->OpenUIs().empty() &&
               app->App().Events().CurrentInputModule().Enabled() && Open<VarnSplashScreen>() == nullptr;
      },
      6000);
  // The town's own requests on arrival (its join, the deals) are answered before the player taps.
  return reached && Until([this] { return app->App().Events().CurrentInputModule().Enabled(); }, 600) &&
         (app->Step(30), true);
}

// A control that exists but is hidden, itself or through a parent, counts as missing too.
Platform::Node* ReturningPlayerFixture::HudControl(std::string_view path) {
  OverworldUI* hud = OverworldUI::Current();
  Platform::Node* control = hud ? hud->GetNode().FindChild(path) : nullptr;
  return control && control->ActiveInHierarchy() ? control : nullptr;
}

bool ReturningPlayerFixture::CloseTopScreen() {
  UIManager* ui = UIManager::Instance();
  if (!ui || ui->OpenUIs().empty()) return false;
  auto* top = dynamic_cast<Platform::Component*>(ui->OpenUIs().back());
  if (!top) return false;
  // The paths are tried in this order and the first visible button is tapped; a hidden one is
  // passed over for the next path. The result is that of the tap, with no wait for the screen to
  // go.
  for (const char* path : {"Panel/Close", "UILayer/Close", "Close"})
    if (Platform::Node* close = top->GetNode().FindChild(path); close && close->ActiveInHierarchy()) {
      return TapReachable(*close);
    }
  return false;
}

bool ReturningPlayerFixture::RevealLoot(const char* shot) {
  if (!Until([] { return Open<RewardsPopup>() != nullptr; })) return false;
  app->Step(40);
  if (shot) Shot(shot);
  // At most 60 taps, 15 steps apart, so 900 steps in all. The popup is looked up afresh each round
  // because a tap may have closed it, and a round without a tap area just lets time pass.
  for (int tap = 0; tap < 60 && Open<RewardsPopup>(); ++tap) {
    if (Platform::Node* area = Open<RewardsPopup>()->GetNode().FindChild("TapArea")) app->Tap(*area);
    app->Step(15);
  }
  return Open<RewardsPopup>() == nullptr;
}

// Gives a copy of the stored state, so a later change needs a new call; null when the device has
// no account.
Json ReturningPlayerFixture::Record() {
  std::filesystem::path file = root / "server" / "orrindel-server.db";
  return server->OnServer([&] {
    Server::Database database(file);
    auto player = Server::PlayerStore(database).FindByDevice(DeviceId);
    return player ? player->State : Json();
  });
}

void ReturningPlayerFixture::ChangeRecord(const std::function<void(Server::PlayerRecord&, Json&)>& change) {
  std::filesystem::path file = root / "server" / "orrindel-server.db";
  server->OnServer([&] {
    Server::Database database(file);
    Server::Transaction transaction(database);
    Server::PlayerStore players(database);
    auto player = players.FindByDevice(DeviceId);
    if (!player) return 0;
    Server::PlayerRecord record(player->State, *server->Context().Game, server->Context().Clock.UtcNow());
    // Nothing is copied back from `record`: Save writes `player`, so a change counts only once it
    // is in `player->State`. Without an account the callback is not called at all.
    change(record, player->State);
    players.Save(*player);
    transaction.Commit();
    return 0;
  });
}

// Lists are sorted so that two players holding the same things give the same text, whatever order
// each side keeps them in. Resources at zero are left out, so an entry of 0 equals no entry.
std::string ReturningPlayerFixture::Holdings(const Common::Player& player) {
  std::vector<std::string> lines;
  lines.push_back(fmt::format("name {} level {} experience {} trainer {}", player.Name(), player.Level(),
                              player.Experience(), player.TrainerId().value_or("-")));
  if (const auto& looks = player.CustomizationIds()) {
    auto sorted = *looks;
    std::sort(sorted.begin(), sorted.end());
    lines.push_back("looks " + fmt::format("{}", fmt::join(sorted, " ")));
  }
  std::vector<std::string> resources;
  if (player.Resources())
    for (const auto& [id, resource] : *player.Resources())
      if (resource && resource->Quantity != 0) resources.push_back(fmt::format("{} {}", id, resource->Quantity));
  std::sort(resources.begin(), resources.end());
  lines.push_back("resources " + fmt::format("{}", fmt::join(resources, ", ")));
  std::vector<std::string> cards;
  if (player.Inventory)
    for (const auto& item : *player.Inventory)
      if (item)
        cards.push_back(fmt::format("item {} {} level {} copies {}{}", item->Id.value_or("-"),
                                    item->DefinitionId.value_or("-"), item->Level, item->Quantity(),
                                    item->IsEquipped ? " equipped" : ""));
  if (player.Skills)
    for (const auto& skill : *player.Skills)
      if (skill)
        cards.push_back(fmt::format("skill {} {} level {} copies {} slot {}", skill->Id,
                                    skill->DefinitionId.value_or("-"), skill->Level, skill->Quantity(),
                                    skill->EquippedSlot));
  // The order is that of text, not numbers: "item 10" comes before "item 9". That is enough, as
  // both sides are sorted alike.
  std::sort(cards.begin(), cards.end());
  lines.insert(lines.end(), cards.begin(), cards.end());
  return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string ReturningPlayerFixture::Disagreement() {
  auto client = GameController::GetPlayer();
  // A missing player or record gives a message, not an empty text, so it cannot pass for
  // agreement.
  if (!client) return "the client has no player";
  Json record = Record();
  if (record.IsNull()) return "the server has no record";
  std::string mine = Holdings(*client);
  std::string theirs = Holdings(*FromJson<std::shared_ptr<Common::Player>>(record));
  if (mine == theirs) return "";
  return "client:\n" + mine + "\nserver:\n" + theirs;
}

}  // namespace Orrindel::Client::Testing
