// The ways an endpoint refuses a request. Each becomes a reply that the client's error handling knows: a
// conflict (409) shows the title and message and leaves the screen usable; an operational error shows them
// without a log line; a sync error and a resources-out-of-sync error are the two typed errors. An endpoint
// throws one of these; whatever else it throws is an internal error (500), logged. A thrown refusal rolls the
// request's transaction back like any failure.
#pragma once

#include <string>

#include "base/error.h"
#include "base/json.h"

namespace Orrindel::Server {

class ApiError : public VarnException {
 public:
  ApiError(int status, Json body) : VarnException(body.Dump()), status(status), body(std::move(body)) {}
  int Status() const { return status; }
  const Json& Body() const { return body; }

 private:
  int status;
  Json body;
};

// An ordinary refusal: not enough funds, already claimed, a full guild.
inline ApiError Conflict(std::string title, std::string message) {
  return ApiError(409, Json(Json::Object{{"title", std::move(title)}, {"message", std::move(message)}}));
}

inline ApiError OperationalError(std::string title, std::string message) {
  return ApiError(
      500, Json(Json::Object{{"operational", true}, {"title", std::move(title)}, {"message", std::move(message)}}));
}

inline ApiError SyncError(std::string title, std::string message) {
  return ApiError(500,
                  Json(Json::Object{{"type", "sync"}, {"title", std::move(title)}, {"message", std::move(message)}}));
}

// `player` is the player's record, `resources` the server's balances keyed by resource id.
inline ApiError ResourcesOutOfSync(Json player, Json resources) {
  return ApiError(
      500, Json(Json::Object{
               {"type", "resourcesOutOfSync"},
               {"context", Json(Json::Object{{"Player", std::move(player)}, {"Resources", std::move(resources)}})}}));
}

// A request that is not one the protocol knows: broken JSON, a missing field.
inline ApiError BadRequest(std::string message) {
  return ApiError(400, Json(Json::Object{{"message", std::move(message)}}));
}

}  // namespace Orrindel::Server
