// The social network's SDK: start-up, login with read permissions, the access token's user id, one graph query
// (the user's friends who granted the app access) and the app-invite dialog. A desktop has none, so this is a
// local stand-in. Its friends are those set in Friends; each answer (login, query, invite) succeeds, fails or
// is cancelled as its outcome says, and is delivered inside the call. Main thread only; one per process.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/services/service_outcome.h"

namespace Orrindel::Platform {

class SocialNetwork {
 public:
  struct LoginResult {
    std::string Error;  // empty on success and on a cancel
    bool Cancelled = false;
  };
  struct GraphResult {
    std::string Error;  // empty on success
    std::optional<Json> Body;
  };
  struct InviteResult {
    std::string Error;
    bool Cancelled = false;
  };
  static constexpr const char* UserIdKey = "services.social_user_id";
  static constexpr size_t DefaultPageSize = 25;

  static SocialNetwork& Current();

  // ---- what the client uses
  // Starts the SDK; `initialized` runs once it is up (at once here).
  void Init(const std::function<void()>& initialized);
  bool IsInitialized() const { return initialized; }
  void ActivateApp() { ++activations; }
  bool IsLoggedIn() const { return accessTokenUserId.has_value(); }
  // The logged-in user's id on the network.
  const std::optional<std::string>& AccessTokenUserId() const { return accessTokenUserId; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                const std::function<void(const LoginResult&)>& callback);
  void LogOut() { accessTokenUserId.reset(); }
  // A GET of the graph. The stand-in knows "/me/friends" with an optional "limit"; its reply is
  // {"data": [friend objects]}, at most `limit` of them.
  void GraphGet(const std::string& query, const std::function<void(const GraphResult&)>& callback);
  void AppInvite(const std::string& appLink, const std::string& previewImageUrl,
                 const std::function<void(const InviteResult&)>& callback);

  // ---- how the stand-in answers
  ServiceOutcome LoginOutcome = ServiceOutcome::Succeed;
  ServiceOutcome GraphOutcome = ServiceOutcome::Succeed;
  ServiceOutcome InviteOutcome = ServiceOutcome::Succeed;
  std::string FailureText = "The social network could not be reached.";
  // Who a login signs in; absent: this device's own user, whose id is kept in the stored settings.
  std::optional<std::string> UserId;
  // Friend objects with at least "id", "first_name" and "last_name".
  std::vector<Json> Friends;
  // What was asked, for tests and the developer's log.
  std::vector<std::string> LastPermissions;
  std::vector<std::string> Queries;
  std::vector<std::pair<std::string, std::string>> Invites;
  int Logins() const { return logins; }
  int Activations() const { return activations; }
  void Reset();

 private:
  bool initialized = false;
  std::optional<std::string> accessTokenUserId;
  int logins = 0;
  int activations = 0;
};

}  // namespace Orrindel::Platform
