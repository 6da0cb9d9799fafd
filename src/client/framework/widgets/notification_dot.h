// Two badges of the UI's templates. NotificationDot is the dot on a button with a count or a short mark ("!"),
// hidden while it has nothing to show. LockedOverlay covers a feature until the player reaches its level.
#pragma once

#include <string>
#include <tuple>

#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class NotificationDot : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> notificationLabel;

  static constexpr auto Fields() { return std::tuple{Field{"notificationLabel", &NotificationDot::notificationLabel}}; }

  int Value() const { return currentValue; }
  // 0 hides the dot; any other count shows in plain digits. Clears the text.
  void SetValue(int value);
  const std::string& Text() const { return currentText; }
  // Empty hides the dot; "!" shows as a wider mark. Clears the count.
  void SetText(const std::string& text);
  void SetExclamation(bool on) { SetText(on ? "!" : ""); }

 private:
  void Show(const std::string& text, double scaleX);
  void Hide();

  int currentValue = 0;
  std::string currentText;
};

class LockedOverlay : public Platform::Component {
 public:
  Platform::Handle<Platform::Animator> animator;
  Platform::Handle<Platform::Label> lockLabel;

  static constexpr auto Fields() {
    using T = LockedOverlay;
    return std::tuple{Field{"animator", &T::animator}, Field{"lockLabel", &T::lockLabel}};
  }

  // "UNLOCKS AT" over "LEVEL <level>".
  void Init(int level);
  void Init(const std::string& lockMessage);
  // Bound to a tap on the locked feature.
  void ShowLockMessage();
};

}  // namespace Orrindel::Client
