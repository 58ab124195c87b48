#pragma once

#include "platform/Bytes.h"

namespace platform {

// The steps of replacing a file safely, one by one, so that a test can make each of them fail.
// Each throws std::system_error.
class Disk {
public:
    using Path = std::filesystem::path;

    virtual ~Disk() = default;

    virtual void write(const Path&, ByteView);
    virtual void sync(const Path& fileOrFolder);
    virtual void rename(const Path& from, const Path& to);

    // Whatever goes wrong, and whenever the process dies, the file is wholly old or wholly new.
    void replace(const Path&, ByteView);
};

} // namespace platform
