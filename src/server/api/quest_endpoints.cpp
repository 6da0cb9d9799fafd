/*
 * Answers the quest requests by running one action on a quest book built for the caller. Each
 * handler checks its own arguments first; a shared helper then builds the player record and the
 * book over the same state, runs the action and saves the player. Replies carry either a plain
 * status or fresh quest data.
 */
#include "server/api/quest_endpoints.h"

#include "server/api/api_error.h"
#include "server/world/player_record.h"
#include "server/world/quest_book.h"

namespace Orrindel::Server {

namespace {

constexpr size_t kMaxQuestIdLength = 64;

// Runs `work` on the caller's quest book and saves the player's record afterwards.
template <class Work>
Json WithQuestBook(ApiRequest& request, Work&& work) {
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  QuestBook book(request.Tx.Db(), request.Game(), record, request.Now(), request.Server.Random);
  // An action that throws skips the save below, so the record is stored only after it succeeds.
  Json reply = work(book);
  request.Players.Save(player);
  return reply;
}

Json StatusOk() { return Json(Json::Object{{"status", "ok"}}); }

}  // namespace

Json GetQuests(ApiRequest& request) {
  return WithQuestBook(request, [](QuestBook& book) { return book.Data(); });
}

Json AcceptQuest(ApiRequest& request) {
  const std::string& id = request.RequireText("id", kMaxQuestIdLength);
  return WithQuestBook(request, [&](QuestBook& book) {
    book.Accept(id);
    return StatusOk();
  });
}

Json AbandonQuest(ApiRequest& request) {
  const std::string& id = request.RequireText("questId", kMaxQuestIdLength);
  return WithQuestBook(request, [&](QuestBook& book) {
    book.Abandon(id);
    // Read after abandoning, so the client gets the list as it now stands.
    return book.Data();
  });
}

Json UpdateQuestState(ApiRequest& request) {
  const std::string& id = request.RequireText("id", kMaxQuestIdLength);
  const Json& state = request.Require("state");
  return WithQuestBook(request, [&](QuestBook& book) {
    book.UpdateProgress(id, state);
    return StatusOk();
  });
}

Json CompleteQuest(ApiRequest& request) {
  const std::string& id = request.RequireText("id", kMaxQuestIdLength);
  return WithQuestBook(request, [&](QuestBook& book) {
    Json reply = book.Complete(id);
    // The quest data is added after completion and reflects its outcome, next to the reply that
    // Complete built.
    reply.Set("QuestData", book.Data());
    return reply;
  });
}

Json RefreshQuests(ApiRequest& request) {
  const std::string& type = request.RequireText("questType", 16);
  // Other types are refused before the quest book is opened.
  if (type != "daily") throw Conflict("Cannot Refresh", "Only the daily quests can be exchanged.");
  return WithQuestBook(request, [&](QuestBook& book) {
    // The exchange runs first because the quest data in the reply must show the new dailies.
    Json gems = book.RefreshDailies();
    return Json(Json::Object{{"QuestData", book.Data()}, {"Gems", std::move(gems)}});
  });
}

}  // namespace Orrindel::Server
