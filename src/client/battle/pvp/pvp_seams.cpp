/*
 * Holds the arena hooks, which stay empty until assigned; the getters then return null.
 */
#include "client/battle/pvp/pvp_seams.h"

namespace Orrindel::Client {

std::function<std::shared_ptr<Common::Player>()> PvpSeams::LocalPlayer;
std::function<std::shared_ptr<Common::Character>()> PvpSeams::LocalCharacter;
std::function<void()> PvpSeams::LoadTownHall;

}  // namespace Orrindel::Client
