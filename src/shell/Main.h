#pragma once

#include "shell/Platform.h"

namespace mox {

class Game;

// The application: the game runs for as long as this exists.
class Main {
public:
    Main();
    Main(const Main&) = delete;
    ~Main();

private:
    std::shared_ptr<Game> game;
};

} // namespace mox
