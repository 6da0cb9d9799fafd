/*
 * Places and scales the ground views once in their Init; after that only the warning marker does
 * work per frame, counting its lifespan down.
 */
#include "client/battle/effects/skill_area_markers.h"

#include "common/simulation/skill_area.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void SkillAreaView::Init(const std::shared_ptr<Common::SkillArea>& area) {
  skillArea = area;
  if (!area) return;
  GetNode().SetLocalPosition({area->Position.X, area->Position.Y, Depth});
  // A footprint of 6 with a baseSize of 2 scales the node by 3; without a positive baseSize the
  // footprint itself is the scale.
  double scale = baseSize > 0 ? area->Footprint() / baseSize : area->Footprint();
  GetNode().SetLocalScale({scale, scale, scale});
}

void SkillWarningMarker::Init(int, Common::Vector location, double radius, double duration) {
  lifespan = static_cast<float>(duration);
  GetNode().SetLocalPosition({location.X, location.Y, 0});
  double scale = radius > 0 ? radius : 1;
  if (areaMarker) areaMarker->SetLocalScale({scale, scale, scale});
}

// Init has to come before the first frame: lifespan starts at 0, which removes the marker at once.
void SkillWarningMarker::OnFrame() {
  lifespan -= static_cast<float>(GetClock().DeltaTime());
  if (lifespan <= 0) GetNode().Destroy();
}

}  // namespace Orrindel::Client
