// One part of a UI's header, its title ribbon or its close button, placed in the template on that part's node.
// While a UI opened later on the UI manager's open-UI list has a part of the same kind, this one is hidden: a
// popup or overlay over a screen then shows one title and one close button, its own, and the screen's come back
// when it closes. A UI that is not on the list never hides its header.
#pragma once

#include <any>
#include <array>
#include <string_view>
#include <tuple>

#include "base/enum.h"
#include "base/fields.h"
#include "base/object.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class ScreenHeader : public Platform::Component {
 public:
  enum class Part { Title, Close };

  Part part = Part::Title;

  static constexpr auto Fields() { return std::tuple{Field{"part", &ScreenHeader::part}}; }

  // Whether a UI above this part's own has a part of the same kind.
  bool IsCovered() const;
  // Hides or shows the part for the list as it is now; the manager's opened and closed events call it.
  void Refresh();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void OnOpenUIsChanged(std::string_view name, Object* sender, const std::any& data);

  // Set while this component, not its UI's own code, keeps the node hidden.
  bool hiddenByCover = false;
};

constexpr auto EnumEntries(ScreenHeader::Part) {
  using P = ScreenHeader::Part;
  return std::array{EnumEntry{P::Title, "Title"}, EnumEntry{P::Close, "Close"}};
}

}  // namespace Orrindel::Client
