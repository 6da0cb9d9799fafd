#include "client/net/web_sockets_manager.h"

#include "base/log.h"
#include "client/framework/config/configuration_manager.h"
#include "client/session/game_controller.h"

namespace Orrindel::Client {

void WebSocketsManager::OnCreated() {
  ws = std::make_unique<Platform::SocketIoClient>(ConfigurationManager::Instance().WebSocketsServerURL().value_or(""));
}

void WebSocketsManager::OnFirstFrame() {
  auto self = Platform::HandleOf(this);
  ws->On(RootNamespace, "connect", [self](const Json::Array&) {
    if (self) self->SendRootHandshake();
  });
  // Losses and errors need nothing of ours: the client reconnects by itself and each connect says hello again.
  for (const char* event :
       {"disconnect", "error", "reconnect", "reconnecting", "reconnect_attempt", "reconnect_failed"})
    ws->On(RootNamespace, event, [](const Json::Array&) {});
  // The root namespace is always joined; using it opens the connection.
  ws->Open();
}

void WebSocketsManager::OnFrame() {
  if (ws) ws->Poll();
}

Json::Array WebSocketsManager::HandshakeArguments() {
  auto player = GameController::GetPlayer();
  uint32_t playerId = player ? player->Id : 0;
  uint32_t guildId = player ? player->GuildId() : 0;
  return Json::Array{Json(playerId), Json(guildId)};
}

void WebSocketsManager::SendRootHandshake() {
  Log::Info("The push channel is connected");
  // The acknowledgement is asked for, and its content ignored.
  ws->Emit(RootNamespace, HandshakeEvent, HandshakeArguments(), [](const Json::Array&) {});
}

void WebSocketsManager::ConnectToNamespace(const std::string& nsp, SocketHandler handler) {
  if (!ws->IsNamespaceConnected(nsp))
    ws->On(nsp, "connect", [nsp](const Json::Array&) { Log::Info("The push channel's {} is connected", nsp); });
  ws->On(nsp, "connect", std::move(handler));
  ws->ConnectNamespace(nsp);
}

void WebSocketsManager::AddListener(const std::string& eventName, SocketHandler handler) {
  ws->On(RootNamespace, eventName, std::move(handler));
}

void WebSocketsManager::AddNamespacedListener(const std::string& nsp, const std::string& eventName,
                                              SocketHandler handler) {
  ws->On(nsp, eventName, std::move(handler));
}

void WebSocketsManager::Emit(const std::string& nsp, const std::string& eventName, const Json::Array& args,
                             SocketHandler ack) {
  ws->Emit(nsp, eventName, args, std::move(ack));
}

void WebSocketsManager::Reconnect() {
  ws->Close();
  ws->Open();
}

void WebSocketsManager::OnPaused() {
  if (ws) ws->Close();
}

void WebSocketsManager::OnResumed() {
  if (ws && ws->GetState() == Platform::SocketIoClient::State::Closed) ws->Open();
}

void WebSocketsManager::OnDisabled() {
  // At the end of the application: the connection goes, and with it the namespaces.
  if (ws && ws->GetState() != Platform::SocketIoClient::State::Closed) ws->Close();
}

void WebSocketsManager::OnDestroyed() {
  ws.reset();
  Singleton<WebSocketsManager>::OnDestroyed();
}

}  // namespace Orrindel::Client
