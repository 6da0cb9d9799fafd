#include "client/town/request_town_session.h"

#include <fmt/format.h>

#include "client/framework/config/configuration_manager.h"
#include "client/net/server_request_manager.h"
#include "client/town/quests/quest_records.h"
#include "common/player/player.h"

namespace Orrindel::Client {

RequestTownSession::RequestTownSession(ServerRequestManager& requestManager, Hooks sessionHooks)
    : requests(requestManager), hooks(std::move(sessionHooks)) {}

std::shared_ptr<Common::Player> RequestTownSession::Player() { return requests.Services().SignedInPlayer(); }

std::shared_ptr<Common::Character> RequestTownSession::LocalCharacter() {
  return hooks.LocalCharacter ? hooks.LocalCharacter() : nullptr;
}

bool RequestTownSession::IsDevelopmentBuild() { return requests.Services().IsDevelopmentBuild(); }

bool RequestTownSession::SkipTutorial() { return ConfigurationManager::Instance().SkipTutorial(); }

void RequestTownSession::SendAnalyticsEvent(std::string_view nameSpace, std::string_view field) {
  if (hooks.SendAnalyticsEvent) hooks.SendAnalyticsEvent(nameSpace, field);
}

void RequestTownSession::UpdateTutorialState(const StateList& state, Reply<StateList> reply) {
  requests.UpdateTutorialState(state, std::move(reply));
}

void RequestTownSession::UpdateTutorialTipsState(const StateList& state, Reply<StateList> reply) {
  requests.UpdateTutorialTipsState(state, std::move(reply));
}

void RequestTownSession::UpdateQuestState(const std::string& questId, const OrderedMap<std::string, int>& progress) {
  Json body = Json::MakeObject();
  body.Set("id", Json(questId));
  body.Set("state", ToJson(progress));
  requests.PostRequest<StatusResponse>("players/quests/update", std::move(body), {}, {},
                                       RequestOptions::SuppressAlert | RequestOptions::BackgroundRequest);
}

void RequestTownSession::CompleteQuest(const std::string& questId, Reply<QuestRewardResponse> reply) {
  Json body = Json::MakeObject();
  body.Set("id", Json(questId));
  requests.PostRequest<QuestRewardResponse>("players/quests/complete", std::move(body), std::move(reply));
}

void RequestTownSession::GetSpecialBot(const std::string& botId, Reply<std::shared_ptr<Common::Player>> reply) {
  requests.GetRequest<std::shared_ptr<Common::Player>>(fmt::format("players/bot/{}", botId), std::move(reply));
}

}  // namespace Orrindel::Client
