// A list entry that shows one card of a player read-only, and opens the card's detail overlay when tapped. Its
// list owns it.
#pragma once

#include <memory>
#include <tuple>

#include "client/collection/cards/card_view_full_base.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class PlayerInventoryEntry : public Platform::Component, public ICardClickHandler {
 public:
  std::shared_ptr<const Platform::Template> itemInfoOverlay, itemCardPrefab, skillInfoOverlay, skillCardPrefab;
  Platform::Handle<Platform::Node> cardContainer;
  static constexpr auto Fields() {
    using T = PlayerInventoryEntry;
    return std::tuple{Field{"itemInfoOverlay", &T::itemInfoOverlay}, Field{"itemCardPrefab", &T::itemCardPrefab},
                      Field{"skillInfoOverlay", &T::skillInfoOverlay}, Field{"skillCardPrefab", &T::skillCardPrefab},
                      Field{"cardContainer", &T::cardContainer}};
  }

  void Init(std::shared_ptr<Common::Item> shown);
  void Init(std::shared_ptr<Common::SkillInstance> shown);
  // The card's taps: its detail overlay, read-only and without the quantity bar.
  void OnItemClicked(const std::shared_ptr<Common::Item>& clicked) override;
  void OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& clicked) override;

 private:
  std::shared_ptr<Common::Item> item;
  std::shared_ptr<Common::SkillInstance> skill;
};

}  // namespace Orrindel::Client
