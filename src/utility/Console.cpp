/*
 * Shows a text console over the game and answers typed commands. One key listener, made in the
 * constructor, toggles the panel and passes Enter to the command lookup while the panel is open.
 * The shade, the input line and the answer line are built at the first opening and kept, so typed
 * text outlives a closing; the heading line is made anew each time.
 */
#include "utility/Console.h"

#include "platform/Log.h"
#include "platform/Shape.h"
#include "shell/Game.h"

namespace mox {

namespace {

struct Style {
    const char* font;
    platform::Colour colour;
};

constexpr Style normalStyle {"assets/fonts/LiberationSans-Bold.ttf", platform::white};
constexpr Style answerStyle {"assets/fonts/LiberationSans-BoldItalic.ttf", 0xffff2200};
constexpr platform::Colour shade = 0x99000000;
constexpr platform::Colour borderColour = 0xff111111;

auto makeLine(Point at, platform::Size size, Style style)
{
    auto line = std::make_shared<platform::TextField>(
        size, platform::TextStyle {runtime().assets.locate(style.font), 14, style.colour});
    line->moveTo(at);
    return line;
}

} // namespace

Console::Console()
{
    // A throw here leaves instance as it was, and no destructor runs for the refused object, so
    // the first console stays registered.
    if (instance)
        throw std::logic_error("Console is a singleton.");
    instance = this;
    platform::trace("Hush! It's ok!");
    onKey = runtime().stage->keyDown.listen([this](const platform::KeyEvent& key) {
        if (key.code == platform::keys::f1)
            opened ? close() : open();
        else if (key.code == platform::keys::enter && opened)
            runInput();
    });
}

Console::~Console()
{
    instance = nullptr;
}

void Console::open()
{
    opened = true;
    if (!panel) {
        const platform::Size display = runtime().stage->size();
        const Rect whole {0, 0, double(display.width), double(display.height)};
        panel = std::make_shared<platform::Shape>(std::vector<platform::Shape::Fill> {{whole, shade}});
        inputLine = makeLine({20, 120}, {400, 20}, normalStyle);
        inputLine->editable = true;
        answerLine = makeLine({20, 70}, {800, 50}, answerStyle);
    }
    game().addChild(panel);
    // Listens before the focus is given, so that a change caused by the next call is heard. The
    // border is on only while the line lacks focus.
    onFocus = inputLine->focusChanged.listen(
        [this](bool focused) { inputLine->border = focused ? std::nullopt : std::optional(borderColour); });
    runtime().stage->setKeyboardFocus(inputLine);
    panel->addChild(inputLine);
    informationLine = makeLine({20, 20}, {400, 50}, normalStyle);
    informationLine->setText("Moxyachnik above all!");
    panel->addChild(informationLine);
}

void Console::close()
{
    opened = false;
    // Cancelled before the focus is taken away, so that closing does not switch the border on.
    onFocus.cancel();
    runtime().stage->setKeyboardFocus(nullptr);
    answerLine->setText("");
    for (const TextFieldPtr& line : {inputLine, informationLine, answerLine})
        line->removeFromParent();
    panel->removeFromParent();
}

void Console::runInput()
{
    const std::map<std::string, Action> commands {{"Hi!", [this] { answer("Hi, handsome!"); }}};
    const auto command = commands.find(inputLine->text());
    // A wrong command stays in the line for correction; a known one clears it before it runs.
    if (command == commands.end())
        return answer("Wrong command");
    inputLine->setText("");
    command->second();
}

void Console::answer(std::string text)
{
    panel->addChild(answerLine);
    answerLine->setText(std::move(text));
}

} // namespace mox
