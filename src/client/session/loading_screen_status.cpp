/*
 * Turns the room client's operation answers and the battle's start into one line of text on the
 * loading screen. The component listens on the global event bus only while it is enabled, and the
 * latest event simply overwrites the label. The same join answer can mean two steps, told apart by
 * the server the client is on. Cancelling goes through the game controller's ordinary return to
 * the town.
 */
#include "client/session/loading_screen_status.h"

#include "client/net/vovoru_vovizav.h"
#include "client/session/game_controller.h"
#include "common/data/dungeon_definition.h"
#include "common/foundation/global_event_manager.h"

namespace Orrindel::Client {

namespace {

constexpr uint8_t kAuthenticate = 230;
constexpr uint8_t kJoinLobby = 229;
constexpr uint8_t kJoinGame = 226;

bool IsJoin(uint8_t code) {
  return code == VarnOperationCode::JoinRandomOrCreateSocialSpace ||
         code == VarnOperationCode::JoinRandomOrCreateBattle || code == kJoinGame;
}

}  // namespace

void LoadingScreenStatus::OnCreated() {
  // Hidden from the start; only the answer for a joined team battle shows it.
  if (cancelButtonGO) cancelButtonGO->SetActive(false);
}

void LoadingScreenStatus::OnEnabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  auto self = Platform::HandleOf(this);
  bus.AddListener(OpResponseEvent, self, &LoadingScreenStatus::OnRealtimeOpResponse);
  bus.AddListener(BattleStartedEvent, self, &LoadingScreenStatus::OnBattleStarted);
}

// Removes the same event, handle and method combinations that OnEnabled added; a listener added
// there needs its counterpart here.
void LoadingScreenStatus::OnDisabled() {
  auto& bus = Common::GlobalEventManager::Instance();
  auto self = Platform::HandleOf(this);
  bus.RemoveListener(OpResponseEvent, self, &LoadingScreenStatus::OnRealtimeOpResponse);
  bus.RemoveListener(BattleStartedEvent, self, &LoadingScreenStatus::OnBattleStarted);
}

void LoadingScreenStatus::SetStatus(const char* text) {
  if (statusLabel) statusLabel->Text = text;
}

void LoadingScreenStatus::OnRealtimeOpResponse(std::string_view, Object* sender, const std::any& e) {
  const auto* response = std::any_cast<Platform::OperationResponse>(&e);
  if (!response) return;
  auto* client = dynamic_cast<VovoruVovizav*>(sender);
  // The return code is not looked at: a refused join still reads as the step it reached.
  if (response->Code == kAuthenticate) return SetStatus("Authenticated, connecting to lobby...");
  if (response->Code == kJoinLobby) return SetStatus("Connected to lobby, contacting server...");
  if (!IsJoin(response->Code) || !client) return;
  // A join code answered away from the game server means a game is still being found. The same
  // code, say 226, answered on the game server means the room is joined.
  if (client->Server != ServerConnection::GameServer) return SetStatus("Connected to server, finding game to join...");
  // The room client's own dungeon is asked, and one without a definition counts as no team battle
  // and reads as loading assets.
  const auto& dungeon = client->GetDungeon();
  bool teamBattle = dungeon && dungeon->Definition() &&
                    dungeon->Definition()->Type == Common::DungeonDefinition::DungeonType::PvPTeam;
  if (teamBattle) {
    if (cancelButtonGO) cancelButtonGO->SetActive(true);
    return SetStatus("Joined game, looking for other players...");
  }
  SetStatus("Joined game, loading assets...");
}

void LoadingScreenStatus::OnBattleStarted(std::string_view, Object*, const std::any&) {
  SetStatus("Starting battle...");
}

void LoadingScreenStatus::OnCancelButton() {
  if (GameController* controller = GameController::Instance()) controller->LoadTownHall();
}

}  // namespace Orrindel::Client
