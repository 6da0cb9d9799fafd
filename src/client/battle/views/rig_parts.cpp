// The small components of a character's rig: its attachment points and its colour flash.
#include <algorithm>

#include "client/battle/views/character_attachment.h"
#include "client/battle/views/skeleton_color_flash.h"
#include "platform/scene/clock.h"

namespace Orrindel::Client {

bool CharacterAttachment::ContainsId(const std::string& id) const {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SkeletonColorFlash::Init(Platform::Handle<Platform::RigView> rig) {
  skeleton = std::move(rig);
  // Stays disabled until Execute, so an idle flash writes no colour to the rig.
  SetEnabled(false);
}

void SkeletonColorFlash::Execute(Platform::Color a, Platform::Color b, float freq, int repetitions) {
  start = a;
  end = b;
  frequency = freq;
  reps = repetitions;
  SetEnabled(true);
}

void SkeletonColorFlash::OnFrame() {
  Platform::RigView* rig = skeleton.Get();
  float dt = static_cast<float>(GetClock().DeltaTime());
  // t goes from 0 to 1 and back, and frequency is the seconds of one way: at 0.1 a frame of 0.02 s
  // moves t by 0.2.
  t += dt / frequency * direction;
  if (direction > 0 && t > 1) {
    direction = -1;
    // The overshoot is reflected, so 1.1 on the way up becomes 0.9 on the way down and no time is
    // lost.
    t = 2 - t;
  } else if (direction < 0 && t < 0) {
    direction = 1;
    t = -t;
    --reps;
  }
  if (reps <= 0) {
    // The last write is the start colour itself, so the rig does not keep a mixture.
    if (rig && rig->HasRig()) rig->Pose().SetColor(start);
    SetEnabled(false);
    return;
  }
  // A very long frame can leave t out of range even after the reflection: 2.5 becomes -0.5, which
  // counts as 0.
  float f = std::clamp(t, 0.0f, 1.0f);
  Platform::Color c{start.R + (end.R - start.R) * f, start.G + (end.G - start.G) * f, start.B + (end.B - start.B) * f,
                    start.A + (end.A - start.A) * f};
  if (rig && rig->HasRig()) rig->Pose().SetColor(c);
}

}  // namespace Orrindel::Client
