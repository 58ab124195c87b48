#pragma once

namespace mox {

// Where the back button and the back key lead from the place the player is in.
enum class BackDirection {
    Exit, // The main menu and the tutorial.
    Main, // A screen opened from the main menu.
    Select, // A scene, with its win and failure screens and the credits.
};

// Where the player is. This alone decides where back leads, whether the menus' sounds hold, and whether a scene loads.
enum class Location {
    MainMenu,
    Authors,
    Gallery,
    LevelSelect,
    Loading, // From the choice of a slot until its scene is set up.
    Tutorial,
    Scene,
    WinScreen,
    FailScreen,
    Credits,
};

} // namespace mox
