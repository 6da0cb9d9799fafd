// The fading log of message entries.
#include <algorithm>

#include "client/session/social/message_popup.h"
#include "platform/scene/clock.h"

namespace Orrindel::Client {

// On the fifth entry the first handle is dropped even if its node is already gone, so the count
// returns to 4.
void MessageLogUI::AddMessage(Platform::Node& entry, bool quiet) {
  entryGOs.push_back(Platform::HandleOf(&entry));
  if (entryGOs.size() > maxVisibleEntries) {
    if (Platform::Node* oldest = entryGOs.front().Get()) oldest->Destroy();
    entryGOs.erase(entryGOs.begin());
  }
  if (quiet || !IsLive()) return;
  // Stopping the running routine gives a new message the full five seconds and keeps two fades
  // from writing the same alpha.
  if (currentCoroutine) StopRoutine(currentCoroutine);
  currentCoroutine = StartRoutine(Show());
}

Platform::Routine MessageLogUI::Show() {
  if (messageCanvasGroup) {
    messageCanvasGroup->Alpha = 1;
    messageCanvasGroup->Interactable = true;
  }
  co_await Platform::WaitForRealSeconds(ShowSeconds);
  // The seconds left serve directly as the alpha, which fits a fadeDuration of 1: with 0.25 s
  // left, alpha is 0.25.
  double remaining = fadeDuration;
  while (remaining > 0) {
    co_await Platform::NextFrame();
    remaining -= GetClock().DeltaTime();
    if (messageCanvasGroup) messageCanvasGroup->Alpha = static_cast<float>(std::max(remaining, 0.0));
  }
  Hide();
  currentCoroutine = 0;
}

void MessageLogUI::OnDisabled() {
  if (currentCoroutine) StopRoutine(currentCoroutine);
  currentCoroutine = 0;
  Hide();
}

void MessageLogUI::Hide() {
  if (!messageCanvasGroup) return;
  messageCanvasGroup->Alpha = 0;
  messageCanvasGroup->Interactable = false;
}

}  // namespace Orrindel::Client
