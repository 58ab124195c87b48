#pragma once

#include "data/Content.h"

#include <span>
#include <string_view>

namespace mox {

// Which clip of which bundle an object name stands for.
struct ClipRow {
    int content;
    std::string_view objectName;
    std::string_view otherClipName = {};

    std::string_view clipName() const { return otherClipName.empty() ? objectName : otherClipName; }
};

std::span<const ClipRow> clipTable();
const ClipRow* findClipRow(std::string_view objectName);

} // namespace mox
