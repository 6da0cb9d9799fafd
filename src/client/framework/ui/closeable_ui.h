// What every entry of the UI manager's open-UI list answers: whether the town's HUD hides its parts while it is
// open, how it closes (the back key and the manager call Close), and whether it shows a loading widget.
#pragma once

namespace Orrindel::Client {

class ICloseableUI {
 public:
  virtual ~ICloseableUI() = default;
  virtual bool HideCurrencyMeters() const = 0;
  virtual bool HidePlayerInfo() const = 0;
  virtual void Close() = 0;
  virtual void ToggleLoadingWidget(bool isActive) = 0;
};

}  // namespace Orrindel::Client
