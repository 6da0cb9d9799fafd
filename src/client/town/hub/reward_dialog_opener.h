// Opens the townsperson's reward message that comes before a level-up chest is revealed, and calls `then`
// when the player has confirmed it.
#pragma once

#include <functional>
#include <string>

namespace Orrindel::Client {

void OpenRewardDialog(const std::string& message, const std::string& iconName, std::function<void()> then);

}  // namespace Orrindel::Client
