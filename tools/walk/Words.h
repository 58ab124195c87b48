#pragma once

#include "common/Outline.h"
#include "platform/Store.h"
#include "walk/Player.h"

namespace walk {

// The words of one line, taken from the front. Whatever is missing, left over or of the wrong kind is a SourceError.
class Words {
public:
    Words(studio::Where place, std::vector<std::string> all)
        : where(std::move(place))
        , words(std::move(all))
    {
    }

    bool more() const { return next < words.size(); }
    bool skip(std::string_view word);
    std::string word();
    std::string oneOf(std::string_view blankSeparatedChoices);
    double number() { return studio::numberAt(where, word()); }
    int whole(int least = 0, int most = 1'000'000'000);
    Point point() { return {number(), number()}; }
    platform::Store::Value value();
    // All that is left, without taking it.
    std::string rest() const;
    std::string takeRest();
    void finish() const;
    [[noreturn]] void refuse(const std::string& message) const { throw studio::SourceError(where, message); }

    const studio::Where where;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

} // namespace walk
