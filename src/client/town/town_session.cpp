/*
 * Keeps the one installed session for the whole process and supplies the default for the request
 * that implementations may leave out.
 */
#include "client/town/town_session.h"

#include "base/error.h"
#include "base/log.h"

namespace Orrindel::Client {

namespace {
// The static is built on first use, so start-up order does not matter. Returning a reference lets
// Install overwrite it.
std::shared_ptr<TownSession>& Installed() {
  static std::shared_ptr<TownSession> session;
  return session;
}
}  // namespace

TownSession& TownSession::Current() {
  if (!Installed()) throw NullReferenceError("No town session is installed");
  // The reference does not own the session, so do not keep it across an Install.
  return *Installed();
}

bool TownSession::IsInstalled() { return Installed() != nullptr; }

// NOLINTBEGIN(performance-unnecessary-value-param): the reply is a sink for the overrides; this one drops it.
void TownSession::UpdateNewStateTracking(Common::NewStateTrackingType,
                                         Reply<std::shared_ptr<Common::NewStateTracking>>) {
  Log::Warning("[TownSession] This session cannot store what the player has seen");
}
// NOLINTEND(performance-unnecessary-value-param)

void TownSession::Install(std::shared_ptr<TownSession> session) { Installed() = std::move(session); }

}  // namespace Orrindel::Client
