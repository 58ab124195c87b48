#pragma once

#include "levels/Level.h"

namespace mox {

// The frame of the robot's five tests. It makes its speech, rises with its turrets, and the lasers come on.
class SpecialLevel : public Level {
public:
    // What all of them are besides their story: no music, and the hum of the laboratory.
    static SceneInfo declaration(int content, std::vector<Emblem> emblems = {})
    {
        return {.content = content,
            .music = false,
            .loops = {{BackgroundLoop::any, "loop1"}},
            .emblems = std::move(emblems)};
    }

protected:
    struct Setting {
        std::string prefix; // Of the scene's object names.
        Point backgroundAt {-252.5, -200};
        int riseSoundDelay = 0; // Added to the offset from which "start2" plays.
        int failDelay = 0;
    };

    explicit SpecialLevel(Setting);

    // Whatever the scene has besides the robot and Mox, above them.
    virtual void setProps() { }
    // The robot has begun to rise: the puzzle takes input from here on.
    virtual void startPuzzle() { }

    // A control panel, which rises with the robot.
    void addPanel(Action whenRisen);
    // Mox's last animation, after beginWin or beginFailure. Its end leads to that ending's screen.
    void playEnding(std::string_view animation);

    Animated mox, panel;

private:
    void setBackground() final;
    void setObjects() final;
    void begin() final;
    void start();
    void startLasers();

    const Setting setting;
    Animated turrel; // The robot and its turrets.
    Action panelRisen;
};

} // namespace mox
