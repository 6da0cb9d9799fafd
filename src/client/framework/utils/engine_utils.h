// Small helpers between the simulation and the scene, and over a screen's whole hierarchy: vector conversions,
// rebuilding a layout at once, and drawing a part of a screen dimmed (a locked card, a sold-out tile).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/type_name.h"
#include "common/simulation/vector.h"
#include "platform/scene/math.h"
#include "platform/scene/node.h"

namespace Orrindel::Platform {
class Node;
}

namespace Orrindel::Client {

struct EngineUtils {
  // A component that can be drawn dimmed, as a locked card is.
  class IDimAware {
   public:
    virtual ~IDimAware() = default;
    virtual bool IsDimmed() const = 0;
    virtual void SetIsDimmed(bool value) = 0;
  };

  static constexpr float DimFactor = 0.7f;

  static Platform::Vec3 Vector3ForScale(float scale) { return {scale, scale, 1}; }
  static Platform::Vec2 VectorToVector2(Common::Vector v) { return {static_cast<float>(v.X), static_cast<float>(v.Y)}; }
  // The depth follows y: what stands lower on the ground is drawn in front.
  static Platform::Vec3 VectorToVector3(Common::Vector v) {
    return {static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Y)};
  }
  static Platform::Vec3 VectorToVector3(Common::Vector v, float z) {
    return {static_cast<float>(v.X), static_cast<float>(v.Y), z};
  }

  // Arranges every active layout group and size fitter under `node` at once, the deepest first, so that a
  // parent sees its children's sizes.
  static void ForceRebuildLayout(Platform::Node& node);
  // Red, green and blue times DimFactor; alpha kept.
  static Platform::Color GetDimmedColor(Platform::Color colour);
  // Every active image and text (with its outline) under `node` dimmed once more, and every active dim-aware
  // component marked dimmed. Dimming twice compounds.
  static void DimAllImagesAndText(Platform::Node& node);

  // A development aid: every template below `resourcePath` of the built-in resources that holds a T anywhere,
  // inactive parts included, in one log line "PREFABS WITH COMPONENT <type>: " and then a line
  // "<template> (child: <node with the first T>)" for each. The text is also returned.
  template <class T>
  static std::string DebugShowPrefabsContaining(std::string_view resourcePath) {
    return ShowTemplatesWith(QualifiedTypeName<T>(), resourcePath,
                             [](const Platform::Node& copy) -> const Platform::Node* {
                               const T* found = copy.FindDown<T>(true);
                               return found ? &found->GetNode() : nullptr;
                             });
  }

 private:
  // Spawns each template below the path under a node that is never active, so that no hook of the copies runs,
  // and asks `carrier` where its component is.
  static std::string ShowTemplatesWith(const std::string& typeName, std::string_view resourcePath,
                                       const std::function<const Platform::Node*(const Platform::Node&)>& carrier);
};

using IDimAware = EngineUtils::IDimAware;

}  // namespace Orrindel::Client
