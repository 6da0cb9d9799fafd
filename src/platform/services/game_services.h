// The platform's game-services sign-in: one local user with an id and a user name, who is authenticated or
// not. A desktop has no such service, so this is a local stand-in: an authentication signs in the account set
// in Account (by default this device's own, whose id is kept in the stored settings) or fails or is cancelled
// as NextOutcome says. Results are delivered inside the call. Main thread only; one per process (Current).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/service_outcome.h"

namespace Orrindel::Platform {

struct GameServicesUser {
  std::string Id;
  std::string UserName;
  bool Authenticated = false;
};

class GameServices {
 public:
  using AuthenticateCallback = std::function<void(bool success, const std::string& error)>;
  static constexpr const char* AccountIdKey = "services.game_user_id";

  static GameServices& Current();

  // ---- what the client uses
  // Makes this sign-in the active social platform of the process.
  void Activate() { active = true; }
  bool IsActive() const { return active; }
  void SetDebugLog(bool on) { debugLog = on; }
  bool DebugLog() const { return debugLog; }
  // Before any authentication: not authenticated, with the platform's placeholder id.
  const GameServicesUser& LocalUser() const { return localUser; }
  void Authenticate(const AuthenticateCallback& callback);

  // ---- how the stand-in answers
  ServiceOutcome NextOutcome = ServiceOutcome::Succeed;
  std::string FailureText = "The game services could not sign you in.";
  // Who a successful authentication signs in; absent: this device's account.
  std::optional<GameServicesUser> Account;
  int Authentications() const { return authentications; }
  // Back to the state of a fresh start of the process.
  void Reset();

  // The id the platform gives its user while nobody is signed in.
  static constexpr const char* PlaceholderId = "1000";

 private:
  GameServicesUser localUser{PlaceholderId, "", false};
  bool active = false;
  bool debugLog = false;
  int authentications = 0;
};

}  // namespace Orrindel::Platform
