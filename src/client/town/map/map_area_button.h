// One area on the world map: the button over its picture and the mark that shows whether a campaign quest waits
// there. A tap goes to the nearest map-area handler above it (the world map). Authored in the map's template.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Common {
class MapArea;
}

namespace Orrindel::Client {

class MapAreaButton;
class QuestInstance;

class IMapAreaButtonHandler {
 public:
  virtual ~IMapAreaButtonHandler() = default;
  virtual void OnMapAreaClicked(MapAreaButton& button, const std::shared_ptr<Common::MapArea>& area) = 0;
};

class MapAreaButton : public Platform::Component {
 public:
  std::string mapAreaId;
  Platform::Handle<Platform::Node> campaignIndicator;

  static constexpr auto Fields() {
    using T = MapAreaButton;
    return std::tuple{Field{"mapAreaId", &T::mapAreaId}, Field{"campaignIndicator", &T::campaignIndicator}};
  }

  // Looks the area up again; with quests, marks it when a campaign quest among them lies there.
  void Init(const std::optional<std::vector<std::shared_ptr<QuestInstance>>>& quests);
  // Bound to the button.
  void OnClicked();

  // Null when the id is not in the tuning.
  const std::shared_ptr<Common::MapArea>& Area() const { return area; }

 private:
  std::shared_ptr<Common::MapArea> area;
};

}  // namespace Orrindel::Client
