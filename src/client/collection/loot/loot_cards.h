// The five cards of the loot reveal, one per kind of reward, each at the root of its template and spawned
// into a card reveal: an item card, a skill card, an item look, a resource with its amount, and the player
// experience with a meter that fills (and opens the level-up splash when the reward raised the level).
#pragma once

#include <memory>
#include <optional>
#include <tuple>

#include "client/framework/widgets/animated_number.h"
#include "common/player/loot_result.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class ItemCardView;
class SkillCardView;

// "x3": the count of a reward, small "x" first.
std::string LootCountText(const std::string& amount);

class ItemLootCard : public Platform::Component {
 public:
  std::shared_ptr<const Platform::Template> itemPrefab;
  Platform::Handle<Platform::Label> countLabel;
  Platform::Handle<Platform::Node> cardContainer;
  static constexpr auto Fields() {
    using T = ItemLootCard;
    return std::tuple{Field{"itemPrefab", &T::itemPrefab}, Field{"countLabel", &T::countLabel},
                      Field{"cardContainer", &T::cardContainer}};
  }
  void Init(std::shared_ptr<Common::Item> item, int quantityToShow);
};

class SkillRewardCard : public Platform::Component {
 public:
  std::shared_ptr<const Platform::Template> skillPrefab;
  Platform::Handle<Platform::Label> countLabel;
  Platform::Handle<Platform::Node> cardContainer;
  static constexpr auto Fields() {
    using T = SkillRewardCard;
    return std::tuple{Field{"skillPrefab", &T::skillPrefab}, Field{"countLabel", &T::countLabel},
                      Field{"cardContainer", &T::cardContainer}};
  }
  void Init(std::shared_ptr<Common::SkillInstance> skill, int quantity);
};

class ItemPatternLootCard : public Platform::Component {
 public:
  std::shared_ptr<const Platform::Template> cardPrefab;
  Platform::Handle<Platform::Node> cardContainer;
  static constexpr auto Fields() {
    using T = ItemPatternLootCard;
    return std::tuple{Field{"cardPrefab", &T::cardPrefab}, Field{"cardContainer", &T::cardContainer}};
  }
  void Init(std::shared_ptr<Common::ItemPattern> pattern);
};

class ResourceLootCard : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> nameLabel, countLabel;
  Platform::Handle<Platform::Image> icon, background;
  static constexpr auto Fields() {
    using T = ResourceLootCard;
    return std::tuple{Field{"nameLabel", &T::nameLabel}, Field{"countLabel", &T::countLabel}, Field{"icon", &T::icon},
                      Field{"background", &T::background}};
  }
  void Init(const Common::LootResult& loot);
};

class ExperienceLootCard : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> countLabel;
  Platform::Handle<Platform::Image> meterFill;
  Platform::Handle<Platform::Label> levelLabel;
  static constexpr auto Fields() {
    using T = ExperienceLootCard;
    return std::tuple{Field{"countLabel", &T::countLabel}, Field{"meterFill", &T::meterFill},
                      Field{"levelLabel", &T::levelLabel}};
  }
  // Before the reward is granted: reads the player's experience as it stands.
  void Init(const Common::LootResult& loot);
  float MeterValue() const { return experienceAnimation ? experienceAnimation->Value() : 0; }

 protected:
  void OnFrame() override;

 private:
  void OpenSplash(int level, float final);
  void SetButtonInteractable(bool value);
  std::optional<AnimatedNumber> experienceAnimation;
};

}  // namespace Orrindel::Client
