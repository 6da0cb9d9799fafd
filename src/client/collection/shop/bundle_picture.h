// Shows a picture of the content bundles (the icons) in the image on its node, by asset name, when it is
// created. Built-in templates cannot name bundle pictures directly, since the content build checks their
// pictures among the built-in ones.
#pragma once

#include <string>
#include <tuple>

#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class BundlePicture : public Platform::Component {
 public:
  std::string assetName;
  static constexpr auto Fields() { return std::tuple{Field{"assetName", &BundlePicture::assetName}}; }

  void Show(const std::string& name);

 protected:
  void OnFirstFrame() override { Show(assetName); }
};

}  // namespace Orrindel::Client
