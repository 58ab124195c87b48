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
        game->removeFromParent();
        throw;
    }
    onResize = runtime().stage->resized.listen([this] { game->view->normalizeView(); });
}

Main::~Main()
{
    game->removeFromParent();
}

} // namespace mox
