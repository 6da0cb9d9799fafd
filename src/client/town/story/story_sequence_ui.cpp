/*
 * Steps through the frames with one index. Init shows the first frame through Advance, a press
 * completes the typing or calls Advance again, and OnFrame brings up the tap hint when a typed
 * line has been left standing.
 */
#include "client/town/story/story_sequence_ui.h"

#include "client/town/town_session.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

::Orrindel::Promise<void> StorySequenceUI::Init() {
  TownSession::Current().SendAnalyticsEvent("Story", "Start");
  Advance();
  return Promise.WithName("StorySequenceUI:Init");
}

void StorySequenceUI::Advance() {
  // The shorter list decides, so one index fits both: 10 pictures with 12 texts play 10 frames.
  int count = static_cast<int>(std::min(frames.size(), FrameStrings.size()));
  if (currentFrame >= 0 && currentFrame < count && frames[static_cast<size_t>(currentFrame)])
    frames[static_cast<size_t>(currentFrame)]->SetActive(false);
  ++currentFrame;
  if (currentFrame >= count) {
    TownSession::Current().SendAnalyticsEvent("Story", "End");
    Close();
    return;
  }
  if (auto& frame = frames[static_cast<size_t>(currentFrame)]) frame->SetActive(true);
  if (label) label->SetText(std::string(FrameStrings[static_cast<size_t>(currentFrame)]));
  if (tapAnimation) tapAnimation->SetActive(false);
  tapCooldown = TapHintDelaySeconds;
  // With 12 frames this is index 6, the seventh frame.
  if (currentFrame == count / 2) TownSession::Current().SendAnalyticsEvent("Story", "Halfway");
}

void StorySequenceUI::OnFrame() {
  // The delay counts only after typing ends, and stops once the hint is up.
  if (!label || !label->DoneTyping() || tapCooldown <= 0) return;
  tapCooldown -= GetClock().DeltaTime();
  if (tapCooldown <= 0 && tapAnimation) tapAnimation->SetActive(true);
}

void StorySequenceUI::OnPress() {
  if (currentFrame < 0 || !Promise.IsPending()) return;
  if (!label || label->DoneTyping())
    Advance();
  else
    label->QuickType();
}

}  // namespace Orrindel::Client
