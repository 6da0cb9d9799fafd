/*
 * Answers a sign-in from preset fields: NextOutcome picks the branch, which updates localUser
 * before it calls back, so the callback already sees the new state.
 */
#include "platform/services/game_services.h"

#include <cstdlib>

#include "platform/services/service_ids.h"

namespace Orrindel::Platform {

namespace {

GameServicesUser DeviceAccount() {
  const char* login = std::getenv("USER");  // NOLINT(concurrency-mt-unsafe): nothing here changes the environment
  std::string name = login && *login ? login : "Player";
  return {StoredServiceId(GameServices::AccountIdKey, "g"), name, true};
}

}  // namespace

GameServices& GameServices::Current() {
  static GameServices services;
  return services;
}

void GameServices::Authenticate(const AuthenticateCallback& callback) {
  ++authentications;
  switch (NextOutcome) {
    case ServiceOutcome::Succeed:
      // The argument of value_or is evaluated even when Account is set, so the device account is
      // looked up either way.
      localUser = Account.value_or(DeviceAccount());
      localUser.Authenticated = true;
      if (callback) callback(true, "");
      return;
    case ServiceOutcome::Fail:
      // The id and name of an earlier sign-in stay; only the flag is cleared.
      localUser.Authenticated = false;
      if (callback) callback(false, FailureText);
      return;
    case ServiceOutcome::Cancel:
      localUser.Authenticated = false;
      if (callback) callback(false, "Authentication canceled");
      return;
  }
}

void GameServices::Reset() { *this = GameServices(); }

}  // namespace Orrindel::Platform
