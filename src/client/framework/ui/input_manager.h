// Switches the UI's input off while a blocking request runs, and on again. A flag, not a count: one
// EnableInput undoes any number of DisableInput. With no application running both do nothing.
#pragma once

#include "client/framework/scene/singleton.h"

namespace Orrindel::Client {

class InputManager : public Singleton<InputManager> {
 public:
  void EnableInput();
  void DisableInput();
};

}  // namespace Orrindel::Client
