#include "platform/Disk.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

template<typename Result> Result checked(Result result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

struct OpenFile {
    OpenFile(const Disk::Path& path, int flags)
        : descriptor(checked(::open(path.c_str(), flags | O_CLOEXEC, 0644)))
    {
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    int descriptor;
};

} // namespace

void Disk::write(const Path& path, ByteView bytes)
{
    std::filesystem::create_directories(path.parent_path());
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty())
        bytes.remove_prefix(checked(::write(file.descriptor, bytes.data(), bytes.size())));
}

void Disk::sync(const Path& fileOrFolder)
{
    checked(::fsync(OpenFile(fileOrFolder, O_RDONLY).descriptor));
}

void Disk::rename(const Path& from, const Path& to)
{
    std::filesystem::rename(from, to);
}

void Disk::replace(const Path& path, ByteView bytes)
{
    const Path draft = Path(path) += ".new";
    write(draft, bytes);
    sync(draft);
    rename(draft, path);
    sync(path.parent_path());
}

} // namespace platform
