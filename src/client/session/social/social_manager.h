// Binds the platform's game-services identity to the player's account. At start-up it signs in once per run
// of the app and tells the server who the player is there; when a freshly created player turns out to own an
// older account under the same identity, it offers to move that account to this device. Static; main thread.
#pragma once

#include <string>

#include "platform/services/game_services.h"

namespace Orrindel::Client {

struct LinkAccountsResponse;

struct SocialExtensions {
  // Authenticated, and not the platform's placeholder user "1000".
  static bool IsReal(const Platform::GameServicesUser& user);
};

struct SocialManager {
  static constexpr const char* ExistingAccountTitle = "Existing Account Found";
  static constexpr const char* ExistingAccountMessage =
      "It looks like you have an existing level {0} account named <font=\"Mixed Breed Bold SDF\" "
      "material=\"Mixed Breed Bold SDF - Brown Outline\"><color=white><b>{1}</b></color></font>, last seen {2}. "
      "Would you like to transfer that account to this device?\n\nNote: You can also do this later in the Options "
      "menu.";
  static constexpr const char* UseExistingLabel = "Use Existing\nAccount";
  static constexpr const char* CreateNewLabel = "Create New\nAccount";

  // Set once a sign-in result has been processed; never cleared while the app runs, so the sign-in, and the
  // offer of an older account, happen at most once a run even though every restart calls Configure again.
  static inline bool DidProcessAuthentication = false;

  // Called right after the game handshake with its new-player flag.
  static void ConfigureSocialPlatform(bool newPlayer);
  static void ProcessSocialAuthentication(bool wasSuccessful, const std::string& error, bool newPlayer);

  // The alert's message for an account found under the player's identity.
  static std::string ExistingAccountText(const LinkAccountsResponse& account);

 private:
  static void OfferExistingAccount(const LinkAccountsResponse& account, const std::string& socialId);
};

}  // namespace Orrindel::Client
