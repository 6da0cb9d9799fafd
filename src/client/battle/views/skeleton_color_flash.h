// Flashes a rig's colour from `start` to `end` and back, a number of times, then leaves it on `start`. Added to
// the rig's node by its skeletal model proxy; enabled only while a flash runs.
#pragma once

#include "platform/animation/rig_view.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Orrindel::Client {

class SkeletonColorFlash : public Platform::Component {
 public:
  // Binds the rig whose colour is set, and rests.
  void Init(Platform::Handle<Platform::RigView> skeleton);
  // `frequency`: seconds from one colour to the other; one repetition goes there and back. The phase of an
  // earlier flash carries on.
  void Execute(Platform::Color start, Platform::Color end, float frequency, int reps);

  float Phase() const { return t; }
  int RepetitionsLeft() const { return reps; }

 protected:
  void OnFrame() override;

 private:
  Platform::Color start, end;
  float frequency = 0.1f;
  int reps = 0;
  Platform::Handle<Platform::RigView> skeleton;
  float t = 0;
  float direction = 1;
};

}  // namespace Orrindel::Client
