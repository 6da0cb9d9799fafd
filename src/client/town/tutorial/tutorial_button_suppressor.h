// Sits beside a button and switches it off while the tutorial runs, unless the current step permits the
// button's action. After the tutorial the button has the state it had when first started again.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <tuple>

#include "base/object.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"

namespace Orrindel::Client {

class TutorialButtonSuppressor : public Platform::Component {
 public:
  std::string ActionName;  // empty: always off during the tutorial

  static constexpr auto Fields() { return std::tuple{Field{"ActionName", &TutorialButtonSuppressor::ActionName}}; }

  void UpdateButtonState();

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTutorialChanged(std::string_view name, Object* sender, const std::any& data);

  Platform::Handle<Platform::Button> button;
  bool initialState = true;
  bool started = false;
};

}  // namespace Orrindel::Client
