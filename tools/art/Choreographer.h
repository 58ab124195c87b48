#pragma once

#include "art/Key.h"

namespace studio {

// Turns the key lines of an animation into a choreography. Effects add their parts to the rig.
class Choreographer {
public:
    // "End" is the time that the word end stands for.
    static Choreography read(Rig&, const Lines& keyLines, double end);
    // Lines without times, all at once.
    static Choreography readStill(Rig&, const Lines&);

private:
    // How the lines being read are embedded in the animation.
    struct Setting {
        int scope = 0;
        double end = 0;
        Span place;
        double amount = 1;
        int depth = 0;
    };

    explicit Choreographer(Rig& parts)
        : rig(parts)
    {
    }

    void readTimed(const Lines&, const Setting&);
    void cutAt(const Line&, Span, const Setting&);
    void readProperties(const Line&, std::size_t targetWord, Span, const Setting&);
    void readProperty(const Line&, const Line::Option&, int part, Span, const Setting&);
    void addKeys(const Line&, const Line::Option&, int part, Span, const Setting&);
    void addSwitches(const Line&, const Line::Option&, int part, Span);
    void addPin(const Line&, const std::string& target, int part, Span, int scope);
    void strike(const Line&, const Line::Option& poseOrFace, int puppet, Span);
    void play(const Line&, const Line& motion, int puppet, Span, const Setting&);
    void spawn(const Line&, Span, const Setting&);
    const Line& member(const Line& user, int puppet, std::string_view kind, const std::string& name) const;
    Choreography contentsOf(const Line& pose, int puppet, int depth = 0);

    Rig& rig;
    Choreography result;
};

} // namespace studio
