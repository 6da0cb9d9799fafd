// The town's buildings: scene objects of the environment that the player taps to open a screen. Touch input
// walks the hero to a tapped building and calls Select at once. Each building puts a marker on the HUD's
// building layer that follows it on screen and carries its notification bubble. The environment owns them;
// the town hub controller gives them their markers once the HUD exists. The shop, the bulletin board and the
// teleporters are kinds of building.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/fields.h"
#include "client/battle/world_targets.h"
#include "platform/assets/picture.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Orrindel::Client {

// The on-screen marker of a building; its template holds a tutorial arrow target somewhere under it. It follows
// its building's anchor, but never rises past the top of its layer, which stops below the HUD's top bar: on a
// screen that shows little height, a tall building's marker comes down over the building rather than under the
// bar.
class TownHallBuildingUI : public Platform::Component {
 public:
  Platform::Handle<Platform::Node> notificationBubbleGO;
  Platform::Handle<Platform::Node> anchorTarget;  // the world node it follows

  static constexpr auto Fields() {
    using T = TownHallBuildingUI;
    return std::tuple{Field{"notificationBubbleGO", &T::notificationBubbleGO}, Field{"anchorTarget", &T::anchorTarget}};
  }

  void Init(Platform::Node& anchor) { anchorTarget = Platform::HandleOf(&anchor); }
  void SetNotificationBubble(bool active);

 protected:
  void OnLateFrame() override;
};

class TownHallBuilding : public Platform::Component, public ISelectableObject {
 public:
  // Set in the template.
  std::string prefabPath;                 // the screen a tap opens
  std::optional<std::string> actionName;  // the tutorial action it stands for; none: usable in any tutorial
  std::shared_ptr<const Platform::Template> uiPrefab;
  std::string onEntryAudioClip;                   // a sound id; empty: silent
  std::string referenceId;                        // unique within the town
  Platform::Handle<Platform::Node> anchorTarget;  // empty: the building's own node

  static constexpr auto Fields() {
    using T = TownHallBuilding;
    return std::tuple{Field{"prefabPath", &T::prefabPath},   Field{"actionName", &T::actionName},
                      Field{"uiPrefab", &T::uiPrefab},       Field{"onEntryAudioClip", &T::onEntryAudioClip},
                      Field{"referenceId", &T::referenceId}, Field{"anchorTarget", &T::anchorTarget}};
  }

  const std::string& ReferenceId() const { return referenceId; }
  TownHallBuildingUI* BuildingUI() const { return buildingUI.Get(); }

  void InitUI(Platform::Node& parent);
  void SetNotificationBubble(bool active);
  void Select() override;

 protected:
  // False while a tutorial runs whose current step does not permit this building's action.
  bool PassesTutorialGate() const;
  void PlayEntrySound() const;

 private:
  Platform::Handle<TownHallBuildingUI> buildingUI;
};

class ShopBuilding : public TownHallBuilding {
 public:
  static constexpr auto Fields() { return TownHallBuilding::Fields(); }
  void Select() override;
};

class BulletinBoardObject : public TownHallBuilding {
 public:
  static constexpr const char* NewsPopupTemplate = "ui/social/news_popup";
  static constexpr const char* NewsViewedEvent = "NewsNPC:NewsViewed";
  static constexpr auto Fields() { return TownHallBuilding::Fields(); }
  void Select() override;
};

class TeleporterObject : public TownHallBuilding {
 public:
  static constexpr const char* AcademyTipId = "tip_enter_academy";

  std::string dungeonDefId;
  std::string newStateTrackingIdUponEnter;  // a tracking type's name, or empty
  float spawnPositionX = 0, spawnPositionY = 0;

  static constexpr auto Fields() {
    using T = TeleporterObject;
    return std::tuple_cat(
        TownHallBuilding::Fields(),
        std::tuple{Field{"dungeonDefId", &T::dungeonDefId},
                   Field{"newStateTrackingIdUponEnter", &T::newStateTrackingIdUponEnter},
                   Field{"spawnPositionX", &T::spawnPositionX}, Field{"spawnPositionY", &T::spawnPositionY}});
  }
  void Select() override;

 private:
  void ShowAcademyTipOnce();
  void ClearNewStateMarker();
};

}  // namespace Orrindel::Client
