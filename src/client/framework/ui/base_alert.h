// A modal message with an OK button and an optional cancel button, drawn above every UI under its parent. The
// UI manager spawns it and shows one at a time. Each action runs at most once, and the first answer given
// (OK, cancel or the back key) clears both before it runs its own, so a cancelled choice can never also be
// confirmed while the alert plays its close.
#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "client/framework/ui/closeable_ui.h"
#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class BaseAlert : public Platform::Component, public ICloseableUI {
 public:
  using Action = std::function<void()>;

  Platform::Handle<Platform::Label> title, message;
  Platform::Handle<Platform::Node> okButtonGO;
  Platform::Handle<Platform::Label> okButtonLabel;
  Platform::Handle<Platform::Node> cancelButtonGO;
  Platform::Handle<Platform::Label> cancelButtonLabel;
  Platform::Handle<Platform::Animator> animator;  // with a "close" state

  static constexpr auto Fields() {
    using T = BaseAlert;
    return std::tuple{Field{"title", &T::title},
                      Field{"message", &T::message},
                      Field{"okButtonGO", &T::okButtonGO},
                      Field{"okButtonLabel", &T::okButtonLabel},
                      Field{"cancelButtonGO", &T::cancelButtonGO},
                      Field{"cancelButtonLabel", &T::cancelButtonLabel},
                      Field{"animator", &T::animator}};
  }

  // Without a cancel action the cancel button goes.
  void Init(const std::string& titleText, const std::string& messageText, const std::string& okButtonTitle, Action ok,
            const std::string& cancelButtonTitle, Action cancel);
  // No buttons at all: nothing closes it.
  void InitUnrecoverable(const std::string& titleText, const std::string& messageText);

  bool HideCurrencyMeters() const override { return false; }
  bool HidePlayerInfo() const override { return true; }
  // The back key: the cancel action, else the OK action; with neither the alert stays.
  void Close() override;
  void ToggleLoadingWidget(bool) override {}

  virtual void OnOK();
  void OnCancel();

  bool HasOkAction() const { return static_cast<bool>(okAction); }
  bool HasCancelAction() const { return static_cast<bool>(cancelAction); }

 protected:
  // Off the list, the close animation, then gone.
  void CloseAlert();

 private:
  Action okAction, cancelAction;
};

class Alert : public BaseAlert {};

}  // namespace Orrindel::Client
