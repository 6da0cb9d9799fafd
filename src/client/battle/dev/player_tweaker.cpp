/*
 * Prepares the tweaker's two number fields from the session's player and requests quest refreshes
 * from the server. Outside a development build it removes its own node on the first frame, before
 * any field is connected.
 */
#include "client/battle/dev/player_tweaker.h"

#include <limits>

#include "base/numbers.h"
#include "client/net/quest_records.h"
#include "client/net/server_request_manager.h"
#include "client/session/analytics/service_links.h"
#include "client/town/quests/quest_tracker_manager.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

// Parsing into the wider type first lets the range check see large input: 3000000000 fits a long
// long but exceeds 2147483647, so the result is empty rather than a wrapped number.
std::optional<int> WholeNumber(const std::string& text) {
  long long value = 0;
  if (!TryParseInt(text, value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

void PlayerTweaker::OnFirstFrame() {
  if (!ServiceLinks::DevelopmentBuild()) {
    GetNode().Destroy();
    return;
  }
  auto player = ServiceLinks::Player();
  auto self = Platform::HandleOf(this);
  // The parameter's type selects the overload that takes text. The handle is tested at each event,
  // as a field may report an edit after this component has gone.
  auto submit = [self](std::optional<int> (PlayerTweaker::*form)(const std::string&)) {
    return Delegate<const std::string&>::Of(self.Get(), [self, form](const std::string& text) {
      if (self) (self.Get()->*form)(text);
    });
  };
  if (levelInputField) {
    // Filled in before the handler is added, so this text cannot reach it as an edit.
    if (player) levelInputField->SetText(std::to_string(player->Level()));
    levelInputField->EditEnded.Add(submit(&PlayerTweaker::SetLevel));
  }
  if (rankInputField) {
    if (player) rankInputField->SetText(std::to_string(player->Trophies()));
    rankInputField->EditEnded.Add(submit(&PlayerTweaker::SetRank));
  }
}

void PlayerTweaker::SetLevel() {
  if (levelInputField) SetLevel(levelInputField->Text());
}

void PlayerTweaker::SetRank() {
  if (rankInputField) SetRank(rankInputField->Text());
}

std::optional<int> PlayerTweaker::SetLevel(const std::string& text) { return WholeNumber(text); }

std::optional<int> PlayerTweaker::SetRank(const std::string& text) { return WholeNumber(text); }

void PlayerTweaker::ResetQuests(Common::QuestType type) {
  ServerRequestManager* server = ServiceLinks::Requests();
  if (!server) return;
  // The tracker is the session's and outlives this tweaker; a failed request leaves it as it was.
  server->RefreshQuests(type, [](const QuestRefreshResponse& reply) {
    // Looked up when the reply arrives, not when the request is sent. A reply without quest data
    // initialises the tracker with a default QuestData.
    if (QuestTrackerManager* tracker = QuestTrackerManager::Instance())
      tracker->Init(reply.QuestData.value_or(QuestData{}));
  });
}

}  // namespace Orrindel::Client
