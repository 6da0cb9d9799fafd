/*
 * Answers login, graph and invite requests from the public outcome fields, running the callback
 * before the method returns. A successful login leaves a user id behind, and GraphGet takes its
 * presence as being logged in. Requests are recorded before they are answered, so failed and
 * cancelled ones are recorded too.
 */
#include "platform/services/social_network.h"

#include <charconv>

#include "platform/services/service_ids.h"

namespace Orrindel::Platform {

namespace {

// The number after "limit=" in the query, else the SDK's own page size.
size_t PageSize(std::string_view query) {
  // In "/me/friends?limit=5&x=1" the digits start six characters past the match and parsing stops
  // at '&', giving 5. No digits, or a number too large for size_t, gives the default.
  size_t at = query.find("limit=");
  if (at == std::string_view::npos) return SocialNetwork::DefaultPageSize;
  std::string_view digits = query.substr(at + 6);
  size_t size = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
  return error == std::errc() && end != digits.data() ? size : SocialNetwork::DefaultPageSize;
}

std::string_view PathOf(std::string_view query) { return query.substr(0, query.find('?')); }

}  // namespace

SocialNetwork& SocialNetwork::Current() {
  static SocialNetwork network;
  return network;
}

void SocialNetwork::Init(const std::function<void()>& whenUp) {
  // Set before the callback, which may ask IsInitialized().
  initialized = true;
  if (whenUp) whenUp();
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             const std::function<void(const LoginResult&)>& callback) {
  ++logins;
  LastPermissions = permissions;
  LoginResult result;
  switch (LoginOutcome) {
    // Failing or cancelling leaves accessTokenUserId alone, so an earlier login stays in force.
    case ServiceOutcome::Succeed: accessTokenUserId = UserId ? *UserId : StoredServiceId(UserIdKey, ""); break;
    case ServiceOutcome::Fail: result.Error = FailureText; break;
    case ServiceOutcome::Cancel: result.Cancelled = true; break;
  }
  if (callback) callback(result);
}

void SocialNetwork::GraphGet(const std::string& query, const std::function<void(const GraphResult&)>& callback) {
  Queries.push_back(query);
  GraphResult result;
  // The login check comes first, so a logged-out query gets this error whatever GraphOutcome says.
  if (!IsLoggedIn()) {
    result.Error = "An active access token must be used to query information about the current user.";
  } else if (GraphOutcome != ServiceOutcome::Succeed) {
    result.Error = FailureText;
  } else if (PathOf(query) != "/me/friends") {
    result.Error = "Unsupported get request.";
  } else {
    Json data = Json::MakeArray();
    size_t limit = PageSize(query);
    for (size_t i = 0; i < Friends.size() && i < limit; ++i) data.Push(Friends[i]);
    Json body = Json::MakeObject();
    body.Set("data", std::move(data));
    result.Body = std::move(body);
  }
  if (callback) callback(result);
}

void SocialNetwork::AppInvite(const std::string& appLink, const std::string& previewImageUrl,
                              const std::function<void(const InviteResult&)>& callback) {
  Invites.emplace_back(appLink, previewImageUrl);
  InviteResult result;
  if (InviteOutcome == ServiceOutcome::Fail) result.Error = FailureText;
  if (InviteOutcome == ServiceOutcome::Cancel) result.Cancelled = true;
  if (callback) callback(result);
}

// Counters, outcomes, friends and the login go back to their initial values; the id kept in the
// stored settings is untouched.
void SocialNetwork::Reset() { *this = SocialNetwork(); }

}  // namespace Orrindel::Platform
