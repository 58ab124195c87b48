#pragma once

namespace mox {

class Game;
class MainSoundManager;
class View;

// The long-lived services, for code that does not need to know what else Game holds: including this rebuilds
// nothing when the menu or the shell changes.
Game& game();
View& view();
MainSoundManager& sounds();

} // namespace mox
