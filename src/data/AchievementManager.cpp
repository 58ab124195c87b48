/*
 * Mirrors the save slot's unlocked flags in memory, so Data::loadData has to have opened the slot
 * first. Flag 0 belongs to achievement 1, and an unlock is written to both places.
 */
#include "data/AchievementManager.h"

#include "data/Data.h"

namespace mox {

void AchievementManager::loadAchievements()
{
    justOpenedAchievements.clear();
    achievementsState.clear();
    for (int number = 1; number <= Data::achievementCount; ++number)
        achievementsState.push_back(Data::savedAchievement(number));
}

bool AchievementManager::isAchievementUnlocked(int achNumber) const
{
    return exists(achNumber) && achievementsState[achNumber - 1];
}

void AchievementManager::unlock(int achNumber)
{
    if (exists(achNumber))
        achievementsState[achNumber - 1] = true;
    justOpenedAchievements.push_back(achNumber);
    Data::saveAchievement(achNumber, true);
}

} // namespace mox
