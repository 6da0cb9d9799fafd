/*
 * Reveals a label's text by raising its visible character limit each frame from the time typed so
 * far. Restart sets both back to zero, and QuickType pushes both to their maximum.
 */
#include "client/framework/widgets/typing_text.h"

#include <climits>
#include <cmath>
#include <limits>

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

Platform::Label* TypingText::GetLabel() {
  // Looked up on first use and kept, so each method can run before the first frame.
  if (!text) text = Platform::HandleOf(GetNode().Find<Platform::Label>());
  if (!text) throw NullReferenceError("TypingText on " + GetNode().Path() + " needs a Label on its node.");
  return text.Get();
}

// Characters of the text as written, markup included.
int TypingText::TextLength() { return SaturatingCast<int>(CountCodePoints(GetLabel()->Text)); }

std::string TypingText::Text() { return GetLabel()->Text; }

void TypingText::SetText(std::string value) {
  GetLabel()->SetText(std::move(value));
  Restart();
}

void TypingText::Restart() {
  GetLabel()->VisibleCharacters = 0;
  totalTime = 0;
}

bool TypingText::DoneTyping() { return GetLabel()->VisibleCharacters >= TextLength(); }

void TypingText::QuickType() {
  totalTime = std::numeric_limits<float>::max();
  GetLabel()->VisibleCharacters = INT_MAX;
}

void TypingText::OnFrame() {
  Platform::Label* label = GetLabel();
  // An empty text counts as done at once, since 0 >= 0.
  if (label->VisibleCharacters >= TextLength()) return;
  totalTime += static_cast<float>(GetClock().DeltaTime());
  // At 30 characters per second, 0.5 seconds show 15. The saturating cast keeps huge times within
  // int.
  label->VisibleCharacters = SaturatingCast<int>(std::floor(static_cast<double>(totalTime) * charactersPerSecond));
}

}  // namespace Orrindel::Client
