// One slot of the skills screen's bar: the skill card in it (a card that ignores taps), and whether it takes an
// active or a passive skill. A tap goes up the hierarchy to the nearest ISkillSlotClickHandler, the screen.
#pragma once

#include <memory>
#include <tuple>

#include "common/data/skill_definition.h"
#include "common/player/skill_instance.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class SkillCardView;

class ISkillSlotClickHandler {
 public:
  virtual ~ISkillSlotClickHandler() = default;
  virtual void OnSkillSlotClicked(int slotIndex, Common::SkillCategory category) = 0;
};

class SkillSlot : public Platform::Component {
 public:
  int slotIndex = 0;
  Common::SkillCategory skillCategory = Common::SkillCategory::Active;
  Platform::Handle<Platform::Node> cardContainer;
  std::shared_ptr<const Platform::Template> cardPrefab;

  static constexpr auto Fields() {
    using T = SkillSlot;
    return std::tuple{Field{"slotIndex", &T::slotIndex}, Field{"skillCategory", &T::skillCategory},
                      Field{"cardContainer", &T::cardContainer}, Field{"cardPrefab", &T::cardPrefab}};
  }

  void Init(const std::shared_ptr<Common::SkillInstance>& skill);
  void OnClick();
  SkillCardView* Card() const { return card.Get(); }

 private:
  Platform::Handle<SkillCardView> card;
};

}  // namespace Orrindel::Client
