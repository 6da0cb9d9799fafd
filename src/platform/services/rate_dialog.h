// The rate-the-app dialog: configured once a session with the store page and its texts, asked to show by the
// game, and deciding itself whether it appears: never again after "rate" or "never", and not within the
// postpone cooldown after "later". A desktop has no store page, so this stand-in answers at once, as
// NextOutcome says: Succeed rates, Fail postpones ("later"), Cancel declines for good ("never").
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "platform/services/service_outcome.h"

namespace Orrindel::Platform {

class RateDialog {
 public:
  struct Configuration {
    std::string StoreId, BundleIdentifier;
    int PostponeCooldownSeconds = 0;
    std::string Title, Message, RateButton, LaterButton, NeverButton;
  };
  enum class Choice { Rate, Later, Never };

  static RateDialog& Current();

  void Configure(Configuration configuration) { this->configuration = std::move(configuration); }
  const std::optional<Configuration>& CurrentConfiguration() const { return configuration; }
  // Shows the dialog when it is configured and its rules allow; true when it showed.
  bool Show();

  ServiceOutcome NextOutcome = ServiceOutcome::Fail;
  int Shown() const { return shown; }
  std::optional<Choice> LastChoice() const { return lastChoice; }
  void Reset() { *this = RateDialog(); }

 private:
  std::optional<Configuration> configuration;
  std::optional<Choice> lastChoice;
  DateTime postponedUntil;
  int shown = 0;
};

}  // namespace Orrindel::Platform
