#pragma once

#include "platform/Bytes.h"

#include <optional>
#include <utility>

namespace platform {

// The steps of reading and replacing a file safely, one by one, so that a test can make each of them fail.
// Each throws std::system_error, and retries a call that a signal interrupted.
class Disk {
public:
    using Path = std::filesystem::path;

    // Held until it is dropped, or the process ends however it ends.
    class FolderLock {
    public:
        explicit FolderLock(int open = -1)
            : descriptor(open)
        {
        }
        FolderLock(FolderLock&& other) noexcept
            : descriptor(std::exchange(other.descriptor, -1))
        {
        }
        FolderLock& operator=(FolderLock&& other) noexcept;
        ~FolderLock();

        explicit operator bool() const { return descriptor >= 0; }

    private:
        int descriptor;
    };

    virtual ~Disk() = default;

    // Nothing for a file that does not exist. Throws LoadError for one of more than the given size, which it never
    // reads.
    virtual std::optional<Bytes> read(const Path&, std::size_t largest);
    virtual void write(const Path&, ByteView);
    virtual void sync(const Path& fileOrFolder);
    virtual void rename(const Path& from, const Path& to);
    // An empty lock while another holder has the folder, in this process or another.
    virtual FolderLock lock(const Path& folder);

    // Whatever goes wrong, and whenever the process dies, the file is wholly old or wholly new. A failure to sync the
    // folder afterwards is only told: the new file is in place by then.
    void replace(const Path&, ByteView);
    // What replace left behind when the process died in the middle.
    void removeDrafts(const Path&);
};

} // namespace platform
