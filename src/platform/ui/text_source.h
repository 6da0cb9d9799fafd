// Implemented by components that show text (labels, text fields), so that tools and tests can find a control by
// what it says.
#pragma once

#include <string>

namespace Orrindel::Platform {

class TextSource {
 public:
  virtual ~TextSource() = default;
  // The text as shown, without markup.
  virtual std::string ShownText() const = 0;
};

}  // namespace Orrindel::Platform
