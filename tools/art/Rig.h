#pragma once

#include "art/Library.h"

namespace studio {

// The numbers of a part that keys can move. A puppet's dials follow after them.
enum Channel { X, Y, Rotation, ScaleX, ScaleY, Skew, Alpha, Bend, Curl, Aim, PinBlend, FirstDial };

// The channels behind a property's name, such as X and Y for "at"; none for any other name.
std::vector<int> channelsOf(std::string_view property);
// "3,4", or "3" for all channels alike.
std::vector<double> channelValues(const Where&, std::string_view text, std::size_t channelCount);
Point pointAt(const Where&, std::string_view);
Rect rectAt(const Where&, std::string_view);

struct Tint {
    platform::Colour colour = 0;
    double amount = 0;

    static Tint parse(const Where&, std::string_view);
    auto operator<=>(const Tint&) const = default;
};

// Where a part's pivot is held, whatever its parents do.
struct Pin {
    enum class To { Nothing, Stage, Part } to = To::Nothing;
    int part = 0;
    Point offset;
};

// What keys switch rather than glide.
struct Look {
    const Drawing* drawing = nullptr;
    const Drawing* previousDrawing = nullptr;
    bool shown = true;
    bool flipped = false;
    double z = 0;
    Tint tint;
    Pin pin;
    Pin previousPin;
};

// A limb, tail or rope: a curve between two parts' pivots.
struct Hose {
    int from = 0;
    int to = 0;
    double startWidth = 0;
    double endWidth = 0;
    platform::Colour fill = 0;
    platform::Colour outline = 0;
    double ink = 0;
    std::optional<platform::Colour> stripes;
    Point give; // Stretched beyond x, its root slides up to y towards the tip, as a shoulder does.
    int segments = 0;
    int openSegments = 0; // Left without outline, so that the limb grows out of the body.
};

// One number that moves several parts of a puppet at once.
struct Dial {
    struct Pull {
        int part;
        int channel;
        double perUnit;
    };

    std::string name;
    std::vector<Pull> pulls;
};

struct Part {
    std::string name; // Inside a puppet: the puppet's name, a dot, its own.
    Where where;
    int parent = -1;
    std::vector<int> children;
    std::vector<Path> folders; // Where its drawings are looked for.

    Point pivot;
    std::vector<double> rest;
    Look restLook;
    bool takesHits = true;
    bool ghost = false; // Takes hits but is not drawn.
    double detail = 1;
    std::optional<Rect> crop;

    std::optional<Hose> hose;
    int aimedBy = -1; // The hose whose direction this part, its tip, follows.
    std::string innerClip;
    const Line* puppet = nullptr;
    std::vector<Dial> dials;
    bool isEffect = false;
};

// The parts of one clip, as a tree whose root is part 0.
class Rig {
public:
    Rig(Library&, const Lines& declarations);

    static bool declaresPart(const Line&);
    // Scope is the puppet in whose names the line speaks, or 0 for the clip's. "." is that puppet itself.
    int find(const Where&, int scope, const std::string& name) const;
    // "off", "X,Y" on the stage, "PART" or "PART,DX,DY".
    Pin pinTo(const Where&, int scope, const std::string& target) const;
    const Drawing* drawingFor(const Where&, int part, const std::string& id) const;
    int addEffect(const Line& key, int scope);

    std::vector<Part> parts;

private:
    void addAll(const Lines&, int parent, int scope);
    int add(const Line&, const std::string& name, int parent, int scope);
    void dress(int part, const Line&, bool mayBeGroup);
    void addPuppetParts(int root, const Line& definition);
    void connectHose(int part, const Line&, int scope);
    Dial readDial(const Line&, int scope) const;
    std::string qualified(int scope, const std::string& name) const;

    Library& library;
    std::map<std::string, int> partsByName;
    std::vector<std::function<void()>> looseEnds;
};

} // namespace studio
