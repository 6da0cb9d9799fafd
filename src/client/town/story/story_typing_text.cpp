/*
 * Types a label's text out by raising its visible character count on each frame from the elapsed
 * time. Progress sits in both the accumulated time and the label's count, so restarting and
 * finishing early set the two together.
 */
#include "client/town/story/story_typing_text.h"

#include <climits>
#include <cmath>
#include <limits>

#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

Platform::Label* StoryTypingText::GetLabel() const { return GetNode().Find<Platform::Label>(); }

std::string StoryTypingText::Text() const {
  auto* label = GetLabel();
  return label ? label->Text : std::string();
}

void StoryTypingText::SetText(const std::string& value) {
  if (auto* label = GetLabel()) label->SetText(value);
  Restart();
}

void StoryTypingText::Restart() {
  totalTime = 0;
  if (auto* label = GetLabel()) label->VisibleCharacters = 0;
}

bool StoryTypingText::DoneTyping() const {
  auto* label = GetLabel();
  return !label || label->VisibleCharacters >= label->CharacterCount();
}

void StoryTypingText::QuickType() {
  // The largest float, held in a double, stays finite when multiplied by the default rate, and
  // OnFrame limits the result.
  totalTime = std::numeric_limits<float>::max();
  if (auto* label = GetLabel()) label->VisibleCharacters = INT_MAX;
}

void StoryTypingText::OnFrame() {
  auto* label = GetLabel();
  if (!label || DoneTyping()) return;
  totalTime += GetClock().DeltaTime();
  // Half a second at 30 characters per second shows 15. The limit is tested before the cast
  // because converting a double beyond int's range is undefined.
  double shown = std::floor(totalTime * charactersPerSecond);
  label->VisibleCharacters = shown >= INT_MAX ? INT_MAX : static_cast<int>(shown);
}

}  // namespace Orrindel::Client
