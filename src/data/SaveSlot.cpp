/*
 * Moves the saved members of Data to and from a key-value store. loadData opens the store and has
 * to run first, since the other functions use it without a test. Changes made here end in
 * saveData, which writes all four members and flushes.
 */
#include "data/Data.h"

// The keys are spelled as existing saves spell them.
namespace mox {

namespace {

constexpr int mostHints = 9999;

std::string achievementKey(int number)
{
    return "ach" + std::to_string(number);
}

} // namespace

void Data::loadData()
{
    saveDataObject = std::make_unique<platform::Store>(runtime().openStore("MoxSaveData"));
    platform::Store& slot = *saveDataObject;
    // A missing "empty" key counts as a new slot: the achievements are set to locked, and the
    // members' current values are saved instead of being read.
    if (slot.get<bool>("empty").value_or(true)) {
        slot.set("empty", false);
        for (int number = 1; number <= achievementCount; ++number)
            slot.set(achievementKey(number), false);
        return saveData();
    }
    numberOfHints = slot.get<int>("numberOfHints").value_or(0);
    noTutorial = slot.get<bool>("noTutorial").value_or(false);
    levelOpened = slot.get<int>("levelopened").value_or(0);
    hasPromptedRating = slot.get<bool>("hasPromted").value_or(false);
}

void Data::saveData()
{
    // The cap reaches the member too: 10050 hints become 9999 both here and in the slot.
    numberOfHints = std::min(numberOfHints, mostHints);
    platform::Store& slot = *saveDataObject;
    slot.set("hasPromted", hasPromptedRating);
    slot.set("numberOfHints", numberOfHints);
    slot.set("noTutorial", noTutorial);
    slot.set("levelopened", levelOpened);
    slot.flush();
}

void Data::saveAchievement(int number, bool state)
{
    if (number >= 1 && number <= achievementCount)
        saveDataObject->set(achievementKey(number), state);
    saveData();
}

bool Data::savedAchievement(int number)
{
    return saveDataObject->get<bool>(achievementKey(number)).value_or(false);
}

void Data::setLvlOpened(int level)
{
    levelOpened = std::max(levelOpened, level);
    saveData();
}

} // namespace mox
