/*
 * Ties the game's place on the stage to the lifetime of Main.
 */
#include "shell/Main.h"

#include "shell/Game.h"

namespace mox {

Main::Main()
    : game(std::make_shared<Game>())
{
    runtime().stage->addChild(game);
    try {
        game->setUp();
    } catch (...) {
        // The destructor does not run when the constructor throws.
        game->removeFromParent();
        throw;
    }
}

Main::~Main()
{
    game->removeFromParent();
}

} // namespace mox
