// The loading screen's status line while a room is joined: it follows the room client's operation answers and
// the battle's start, and offers a cancel button while a team arena battle waits for other players. A component
// of the loading screen; main thread only.
#pragma once

#include <any>
#include <string_view>

#include "base/object.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class LoadingScreenStatus : public Platform::Component {
 public:
  static constexpr const char* OpResponseEvent = "realtime_dungeon_op_response";
  static constexpr const char* BattleStartedEvent = "dungeon_controller_battle_started";

  Platform::Handle<Platform::Label> statusLabel;
  Platform::Handle<Platform::Node> cancelButtonGO;
  static constexpr auto Fields() {
    using T = LoadingScreenStatus;
    return std::tuple{Field{"statusLabel", &T::statusLabel}, Field{"cancelButtonGO", &T::cancelButtonGO}};
  }

  // Bound to the cancel button: back to the town.
  void OnCancelButton();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnRealtimeOpResponse(std::string_view, Object* sender, const std::any& e);
  void OnBattleStarted(std::string_view, Object*, const std::any&);
  void SetStatus(const char* text);
};

}  // namespace Orrindel::Client
