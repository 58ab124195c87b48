#pragma once

#include "shell/Platform.h"

namespace mox {

// The debug console: F1 opens and closes it, Enter runs its input line.
class Console {
public:
    // Both throw while another console exists.
    static std::unique_ptr<Console> startUp() { return std::make_unique<Console>(); }
    Console();
    Console(const Console&) = delete;
    ~Console();

    static inline Console* instance = nullptr;
    bool opened = false;

private:
    using TextFieldPtr = std::shared_ptr<platform::TextField>;

    void open();
    void close();
    void runInput();
    void answer(std::string text);

    NodePtr panel;
    TextFieldPtr inputLine, informationLine, answerLine;
    Subscription onKey, onFocus;
};

} // namespace mox
