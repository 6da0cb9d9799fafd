#include "client/framework/ui/gem_alert.h"

#include <fmt/format.h>

#include "client/framework/utils/text_utils.h"

namespace Orrindel::Client {

void GemAlert::Init(const std::string& titleText, const std::string& messageText, int gemCost, Action okAction,
                    Action cancelAction) {
  cost = gemCost;
  BaseAlert::Init(titleText, messageText,
                  fmt::format("<sprite name=\"gem\"> {0}", NumberExtensions::ToUIString(gemCost)), std::move(okAction),
                  "CANCEL", std::move(cancelAction));
}

void GemAlert::OnOK() {
  int gems = CurrentGems ? CurrentGems() : 0;
  if (gems >= cost) {
    BaseAlert::OnOK();
    return;
  }
  if (ShowGemVendor) ShowGemVendor(NotEnoughGems);
  // A short purse must never buy: only the cancel action runs, never the purchase behind OK.
  OnCancel();
}

}  // namespace Orrindel::Client
