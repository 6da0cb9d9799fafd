// The ground views of area attacks. SkillAreaView is the view of a live skill area, sized to its footprint;
// the dungeon controller spawns it from the area definition's template and removes it with the area.
// SkillWarningMarker announces an area attack where it will land and removes itself when its time is up.
#pragma once

#include <memory>
#include <tuple>

#include "common/simulation/vector.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Common {
class SkillArea;
}

namespace Orrindel::Client {

class SkillAreaView : public Platform::Component {
 public:
  static constexpr double Depth = 99;  // on the ground, behind the characters

  float baseSize = 1;  // the footprint the template is drawn at

  static constexpr auto Fields() { return std::tuple{Field{"baseSize", &SkillAreaView::baseSize}}; }

  void Init(const std::shared_ptr<Common::SkillArea>& area);
  const std::shared_ptr<Common::SkillArea>& GetSkillArea() const { return skillArea; }

 private:
  std::shared_ptr<Common::SkillArea> skillArea;
};

class SkillWarningMarker : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> areaMarker;
  Platform::Handle<Platform::Node> cautionSign;  // animated by the template alone

  static constexpr auto Fields() {
    using T = SkillWarningMarker;
    return std::tuple{Field{"areaMarker", &T::areaMarker}, Field{"cautionSign", &T::cautionSign}};
  }

  // The faction is not used: a warning looks the same to every side.
  void Init(int faction, Common::Vector location, double radius, double duration);
  float Lifespan() const { return lifespan; }

 protected:
  void OnFrame() override;

 private:
  float lifespan = 0;  // seconds left
};

}  // namespace Orrindel::Client
