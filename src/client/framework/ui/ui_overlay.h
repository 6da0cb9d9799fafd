// A light layer over the screen (a network read-out, a HUD part): on the open-UI list, never replaced, closed
// at once with no animation, and on entering a new place by its own Close.
#pragma once

#include <any>
#include <string_view>

#include "base/object.h"
#include "client/framework/ui/closeable_ui.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class UIOverlay : public Platform::Component, public ICloseableUI {
 public:
  bool HideCurrencyMeters() const override { return true; }
  bool HidePlayerInfo() const override { return true; }
  void Close() override;
  void ToggleLoadingWidget(bool) override {}

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnJoinDungeon(std::string_view name, Object* sender, const std::any& data);
};

}  // namespace Orrindel::Client
