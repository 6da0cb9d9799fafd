// Opens the town's quest and profile screens for the arena's screens, and the arena's leaderboard and guild
// pieces for the profile, through the seams each side declares. Filled once at start-up; seams that are
// already set (a test's own) are left as they are.
#pragma once

namespace Orrindel::Client {

void WireTownScreenLinks();

}  // namespace Orrindel::Client
