#pragma once

#include <vector>

namespace mox {

class AchievementManager {
public:
    AchievementManager() { setUp(); }

    void setUp() { loadAchievements(); }
    void loadAchievements();
    bool isAchievementUnlocked(int achNumber) const;
    void unlock(int achNumber);

    // Unlocked in this run, and not yet unveiled in the gallery.
    std::vector<int> justOpenedAchievements;

private:
    bool exists(int achNumber) const { return achNumber >= 1 && achNumber <= int(achievementsState.size()); }

    std::vector<bool> achievementsState;
};

} // namespace mox
