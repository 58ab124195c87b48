/*
 * Holds the table of which sounds belong to which content and turns its rows into paths. A row is
 * the content's own file, a file with a name of its own, or a loan from another content; pathOf
 * tells them apart. loadSounds walks a whole set, while the built-in set is read sound by sound on
 * demand. The order of rows matters: the first sound of a set stands in for an id the set lacks.
 * Members of a variant group need rows of their own here, as the draw looks each up by its own id.
 */
#include "sound/SoundSets.h"

#include <algorithm>

namespace mox {

namespace {

// For a file whose name is not simply its id with ".mp3". The name must bring its own extension,
// because pathOf adds none to it: "music" of content 3 becomes
// "assets/sounds/3lvl/Music_3lvl.mp3". The game still asks for it by id.
SoundRow named(const char* id, std::string_view fileName)
{
    SoundRow row(id);
    row.fileName = fileName;
    return row;
}

// Lets a content use another's file without a second copy on disk. The sound is still loaded as
// part of the borrowing set, under the id given here; just the path comes from the lender. The
// third argument is for when the ids differ: content 22 knows as "music2" what content 13 calls
// "music", and so gets "assets/sounds/13lvl/Music13lvl-6db+EQ.mp3".
SoundRow borrowed(const char* id, int lender, std::string_view idAtLender = {})
{
    SoundRow row(id);
    row.lender = lender;
    // With no id given for the lender, both use the same one: "music" of content 4 is "music" of
    // content 18.
    row.idAtLender = idAtLender.empty() ? id : idAtLender;
    return row;
}

// The content number, its files in order, and its loop bundle: name, folder, and each definition with its id.
// clang-format off
const SoundSet sets[] = {
    {1, {"bum1", "bum2", "bum3", "bottle", "catdp", "neon", "people_walk", "mox_terrified", "mox_gonebad",
        "mox_clicked", "rain", "trashbin_close", "trashbin_open", "win", borrowed("music", 9), "bin close",
        "bin open", "fire", "cat"}},
    {2, {"music", "bubbles", "bottle_click", "music2", "faucet", "faucet2", "faucet3", "faucet4", "faucet5",
        "showerhead", "quack", "win1", "win2", "fail", "mox click"},
        {"lvl2_loops", 2, {{"lvl2_shower", "shower"}}}},
    {3, {named("music", "Music_3lvl.mp3"), "street", "doorclose", "dooropen", "shit", "mox_click", "fail",
        "blinds", "win", "rope", "rope2", "mox appear", "mox idle"}},
    {4, {borrowed("music", 18), "back", "horse", "key", "scoop", "moxclicked", "poster", "freshener", "bowl",
        "unlock", "win", "take", "take2", "take3", "locked", "locked2", "locked3", "mox idle"}},
    {5, {named("music", "Music_5lvl.mp3"), "broom", "iron", "lamp", "lampoff", "mox_clicked point", "switch",
        "switch2", "switch3", "switch4", "win", "cockroach", "toy", "blackout", "mox clicked", "lamp clicked",
        "mox happ", "mox idle"},
        {"lvl5_loops", 5, {{"lvl5_machineloop_1", "loop1"}, {"lvl5_machineloop_2", "loop2"}}}},
    {6, {named("music", "Music6lvl-6db.mp3"), "loop1", "eel", "boiler", "moxclaws", "phone", "cancer", "vase",
        "win"}},
    {7, {named("music", "Music7lvl-6,4db+EQ.mp3"), "pc", "knob", "cat", "mox", "pot1", "pot2", "pot3", "pot4",
        "fail", "mox idle", "win"}},
    {8, {named("music", "Music8lvl-9,9db.mp3"), "ldoor close", "ldoor close+rod", "ldoor open", "rdoor close",
        "rdoor fail", "ldoor fail", "rdoor open", "oil", "oil fail", "mox left", "mox right", "mox try",
        "potatoes", "potatoes fail", "mox idle", "win"}},
    {9, {named("music", "Music9lvl-7db+EQ.mp3"), "door c", "door o", "fire 91", "fire 92", "fire 93", "fire 94",
        "fire 95", "pan", "mox", "tableware", "screwdriver", "unscrew", "win", "mox idle"},
        {"lvl9_loops", 9, {{"lvl9_streak_loop", "loop2"}, {"lvl9_gas_loop", "gas loop"}}}},
    {10, {borrowed("music", 7), "dog", "fish", "dog collar", "mox click", "pillow fall", "pillow",
        "cleaner click", "win", "mox idle"},
        {"lvl10_loops", 10, {{"lvl10_cleaner_loop", "cleaner loop"}}}},
    {11, {"slow1", "slow2", "slow3", "mox1", "mox2", "mox3", "drugs", "pot", "win", "coffee", "metronome",
        "metronome3", "metronome4"},
        {"lvl11_loops", 11, {{"loop11_4", "loop4"}, {"loop11_3", "loop3"}, {"loop11_2", "loop2"}, {"loop11_1", "loop1"}}}},
    {12, {named("music", "Music12lvl-6db+EQ.mp3"), "bleat1", "bleat2", "bleat3", "eat 1", "eat 2", "eat 3",
        "mox", "op1", "op2", "op3"}},
    {13, {named("music", "Music13lvl-6db+EQ.mp3"), "ball fall", "ball", "bell", "broom", "chips1", "chips2",
        "chips3", "fail", "mox", "prewin", "win"}},
    {14, {"loop win", "change", "nuvar", "nuvar2", "nuvar3", "earth1", "earth2", "earth3", "earth4", "earth5",
        "upchk", "win", "mox", "ring"}},
    {15, {"music", "boogie", "blanket", "clock loop", "mox", "rat1", "rat2", "win", "clock", "scissors"}},
    {16, {borrowed("music", 19), "hov up", "fail", "gram up", "mox", "spider away", "spider", "win"},
        {"lvl16_loops", 16, {{"lvl16_Grammophoneloop", "loop gram"}, {"lvl16_Bangloop", "loop hov"}}}},
    {17, {named("music", "Music17lvl-5.7db.mp3"), "alien", "fail", "mox", "sock1", "sock2", "win"},
        {"lvl17_loops", 17, {{"lvl17_Cleaner_loop", "loop cleaner"}, {"lvl17_Break_loop", "loop noise"}}}},
    {18, {named("music", "Music18lvl-3db.mp3"), "cup", "mox", "rat", "sofa", "roaches", "win", "spring"}},
    {19, {named("music", "Music19lvl-6db.mp3"), "click 19", "hunger1", "hunger2", "hunger3", "win", "mox"},
        {"lvl19_loops", 19, {{"lvl19_Greenscreenloop", "loop 19"}}}},
    {20, {borrowed("music", 6), "dancer", "key", "mox", "win"}},
    {21, {borrowed("music", 19), "zombie", "bag", "mox_clicked", "armor", "helmet", "sword", "helmetl", "win",
        "mop", "picture", "rag", "shield"},
        {"lvl21_loops", 21, {{"lvl21_loop", "music2"}}}},
    {22, {borrowed("music2", 13, "music"), "music", "mox_prep", "noslippers", "jump", "laugh", "lamp",
        "mox ready", "mox click", "throw", "slippers"}},
    {23, {"music", "window", "throws", "flowey", "wings", "laugh", "licklips", "mmm", "mmm2", "mrr", "ah", "win"}},
    {24, {borrowed("music", 6), "tieon", "tie", "brush", "brushon", "glasseson", "glasses", "haton", "hat",
        "perf", "fen", "win", "fail"}},
    {25, {"music", "bird", "candle", "candle2", "candle3", "meme", "eat", "burn", "cover", "coveron", "win"}},
    {26, {borrowed("music", 13), "open", "bottle", "spank", "spank2", "drive", "get racket"},
        {"lvl26_sounds", 26, {{"lvl26_bats", "back"}}}},
    {27, {borrowed("music", 17), "lockopen", "lock", "fail", "spirit", "win", "win2", "win3", "mox go",
        "mox go down", "drink", "smoke"}},
    {28, {borrowed("music", 41), "oil", "scream", "tail", "taill", "tailr", "fail", "belt", "arm", "gag", "intro"}},
    {29, {borrowed("music", 42), "gop1", "gop2", "gop3", "appear", "piki", "stub", "vertigo", "bottle", "music2"}},
    {30, {borrowed("music", 8), "music2", "open", "weed", "throwup", "lick", "hlick", "bone", "moxlaugh", "rat",
        "lickval", "spider"}},
    {31, {borrowed("music", 9), "conductor", "mox_click", "mox_click2", "get_card", "siga", "roaches", "crow",
        "win", "wings"},
        {"lvl31_loops", 31, {{"lvl31_loop", "loop"}}}},
    {32, {borrowed("music", 19), "doors", "piss and pissed", "go", "go2", "go3", "mox_click", "laces", "roaches"}},
    {33, {borrowed("music", 41), "bin", "bottle", "bottle_fail", "button", "crutch", "fail", "click_button",
        "mox_click", "rope", "win"},
        {"lvl33_loops", 33, {{"lvl33_Roadloop", "loop"}}}},
    {34, {"music", "click1", "click2", "click3", "click4", "open", "go", "go2", "fail", "plant", "gag"},
        {"lvl34_loops", 34, {{"lvl34_water_run", "loop"}}}},
    {35, {borrowed("music", 17), "ufo", "go fail", "no go", "loop2", "loop", "bottle", "fail", "hammer out"}},
    {36, {borrowed("music", 3), "key2", "board", "click", "girl", "click2", "doorbell", "handle", "sigh"}},
    {37, {"music", "bun", "book", "glass", "fail all", "fail_bun", "fail g + b", "fail p", "getbook", "getglass",
        "getbun", "getpencil", "getstar", "pencil", "star"}},
    {38, {borrowed("music", 5), "fail", "start", "win", "mox clicked", "fail plant", "plat dies", "fail spider",
        "eat spider", "fanon", "fanoff"},
        {"lvl38_loops", 38, {{"lvl38_fan_loop", "loop"}}}},
    {39, {borrowed("music", 17), "inst", "phone", "youtube", "roaches", "cat", "mox", "razor"}},
    {40, {borrowed("music", 17), "chicken", "fail s l", "fail s r", "fail c c", "fail 4", "fail 5", "s l",
        "loop", "win"}},
    {41, {named("music", "Music 41lvl-6.9db.mp3"), "bin", "bone", "bottle", "bark", "fail", "fail2", "crow",
        "mox", "win"},
        {"lvl41_loops", 41, {{"lvl41_loop", "ambient"}}}},
    {42, {named("music", "Music 42lvl-7.9db+eq.mp3"), "noise", "dealer", "win", "fail", "mox", "sandl", "sandr"}},
    {43, {borrowed("music", 12), "ball", "broom", "win", "ladder", "mox", "poweron", "poweroff"}},
    {44, {"start", named("start2", "Turels+panel (no laser).mp3"), "lbutton", "rbutton", "fail1", "fail2", "win"},
        {"speclvl_loops1", 44, {{"speclvl_laserloop", "lasers"}, {"Musicforloop", "loop1"}}}},
    {45, {borrowed("start2", 44), borrowed("start", 44), "shock1", "shock2", "shock3", "shock4", "shock5",
        "shock6", "shock7", "shock8", "fail1", "win"},
        {"speclvl_loops2", 44, {{"speclvl_laserloop", "lasers"}, {"Musicforloop1", "loop1"}}}},
    {46, {borrowed("start", 44), named("start2", "Turels_no laser.mp3"), "fail pills", "pills+sausage",
        "fail sausage", "sausage", "win", "fail sausagepills"},
        {"speclvl_loops3", 44, {{"speclvl_laserloop", "lasers"}, {"Musicforloop2", "loop1"}}}},
    {47, {borrowed("start2", 46), "win", "start", "brush", "fail1", "brush l", "brush r"},
        {"speclvl_loops1", 44, {{"speclvl_laserloop", "lasers"}, {"Musicforloop", "loop1"}}}},
    {48, {borrowed("start", 47), borrowed("start2", 46), "start thing", "play thing2", "play thing", "fail1",
        "win"},
        {"speclvl_loops2", 44, {{"speclvl_laserloop", "lasers"}, {"Musicforloop1", "loop1"}}}},
};

// Kept apart from the numbered sets, because these sounds are needed in menus and scenes alike and
// do not come and go with a content. An id may stand in both places: playEmbedSound("win") plays
// "assets/sounds/builtin/win.mp3", while playSound("win") in content 1 plays
// "assets/sounds/1/win.mp3". The two tracks must keep ids that end in "music", for that ending
// keeps pullEmbedSound from holding them in memory.
const SoundSet builtInSet {builtIn, {"achiev music", "menu music", "left arrow", "right arrow", "back arrow",
    "achiev1", "achiev2", "sound off", "sound on", "enter lvl", "button", "get hint", "lose", "win", "win spec",
    "tut yarn", "tut mox", "tut thing", "tut crowbar"}};
// clang-format on

} // namespace

// Null means that no set has this number, and callers with an unchecked number must test for it.
// The sets are constant and live as long as the program, so pointers and references into them may
// be kept, as the bundle's load handler does.
const SoundSet* findSoundSet(int content)
{
    if (content == builtIn)
        return &builtInSet;
    // Searches by the content field, so a set's place in the table carries no meaning.
    const auto* found = std::ranges::find(sets, content, &SoundSet::content);
    // The end of the array is not a null pointer, so a miss has to be turned into one.
    return found == std::end(sets) ? nullptr : found;
}

// Serves files and loop bundles alike, so both lie in the same folders. Content 1 has a bare
// number, the others a suffix: 1 gives "1", 5 gives "5lvl".
std::string soundFolderName(int content)
{
    if (content == builtIn)
        return "builtin";
    return content == 1 ? "1" : std::to_string(content) + "lvl";
}

// Looks through the files alone: "shower" of content 2 comes from its loop bundle and is not found
// here. If an id stood twice, the first row would win, as it does in the manager's map. Null when
// there is none.
const SoundRow* SoundSet::find(std::string_view id) const
{
    const auto found = std::ranges::find(files, id, &SoundRow::id);
    return found == files.end() ? nullptr : &*found;
}

// The row must belong to this set, because the folder comes from the set's own content number.
std::string SoundSet::pathOf(const SoundRow& row) const
{
    if (row.lender) {
        // A loan is resolved by the lender's own pathOf, so its folder and any special file name
        // apply: "start" of content 48 leads to content 47 and gives
        // "assets/sounds/47lvl/start.mp3". Both lookups are used without a check, so a lender must
        // be in the table and must have the id. A loan of a loan would be followed too, but loans
        // must never form a circle, as the calls would not end.
        const SoundSet& owner = *findSoundSet(*row.lender);
        return owner.pathOf(*owner.find(row.idAtLender));
    }
    // The id goes into the name as it is, spaces included: "bin close" of content 1 becomes
    // "assets/sounds/1/bin close.mp3". Renaming an id therefore means renaming its file or giving
    // the row a name.
    const std::string name = row.fileName.empty() ? std::string(row.id) + ".mp3" : std::string(row.fileName);
    return "assets/sounds/" + soundFolderName(content) + "/" + name;
}

// The folder is the row's own and need not be that of the content that uses it. Contents 45 and 48
// both name "speclvl_loops2" in folder 44, and so share
// "assets/sounds/44lvl/speclvl_loops2.loops".
std::string LoopBundleRow::path() const
{
    return "assets/sounds/" + soundFolderName(folder) + "/" + std::string(name) + ".loops";
}

} // namespace mox
