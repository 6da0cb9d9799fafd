/*
 * Decides from the remembered choice and deadline whether to appear, then records the simulated
 * answer, which governs the following calls.
 */
#include "platform/services/rate_dialog.h"

namespace Orrindel::Platform {

RateDialog& RateDialog::Current() {
  static RateDialog dialog;
  return dialog;
}

bool RateDialog::Show() {
  if (!configuration) return false;
  if (lastChoice == Choice::Rate || lastChoice == Choice::Never) return false;
  // One clock reading serves check and deadline: with a cooldown of 60, "later" at 12:00:00
  // permits showing again from 12:01:00.
  DateTime now = DateTime::UtcNow();
  if (postponedUntil.IsSet() && now < postponedUntil) return false;
  ++shown;
  switch (NextOutcome) {
    case ServiceOutcome::Succeed: lastChoice = Choice::Rate; break;
    case ServiceOutcome::Fail:
      lastChoice = Choice::Later;
      postponedUntil = now + TimeSpan::FromSeconds(configuration->PostponeCooldownSeconds);
      break;
    case ServiceOutcome::Cancel: lastChoice = Choice::Never; break;
  }
  return true;
}

}  // namespace Orrindel::Platform
