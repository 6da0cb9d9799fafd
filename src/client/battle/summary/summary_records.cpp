/*
 * Holds the session hooks behind the summary screen; they start empty, and calling an empty
 * std::function throws, so the screen tests a hook before it calls it.
 */
#include "client/battle/summary/summary_records.h"

namespace Orrindel::Client {

std::function<std::shared_ptr<Common::Player>()> SummaryHooks::CurrentPlayer;
std::function<void(bool)> SummaryHooks::SetRecentlyWon;
std::function<double()> SummaryHooks::RecentlyWonTimeLeft;
std::function<void(Platform::Node&, const SummaryHooks::EmoteList&, const SummaryHooks::EmoteList&, double)>
    SummaryHooks::SetupEmoteTray;
std::function<void(const std::string&, std::shared_ptr<Common::ChestVisualSet>,
                   const std::vector<std::shared_ptr<Common::LootResult>>&, std::function<void()>)>
    SummaryHooks::OpenRewardsPopup;

}  // namespace Orrindel::Client
