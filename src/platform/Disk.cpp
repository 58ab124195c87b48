/*
 * Reads, locks and replaces files through POSIX calls, turning failures into exceptions. To
 * replace a file it writes a draft beside the target, syncs it, renames it over the target and
 * then syncs the folder, through virtual steps that a subclass can override. Descriptors belong to
 * OpenFile until they are closed or, for a lock, handed to FolderLock.
 */
#include "platform/Disk.h"

#include "platform/Log.h"

#include <array>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void fail()
{
    throw std::system_error(errno, std::generic_category());
}

// Calls again for as long as a signal interrupts it.
template<typename Call> auto retrying(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            fail();
    }
}

class OpenFile {
public:
    OpenFile(const Disk::Path& path, int flags)
        : OpenFile(retrying([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0644); }))
    {
    }
    explicit OpenFile(int open)
        : descriptor(open)
    {
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    // A file that was written may report only here that its bytes never arrived. A close that a signal interrupts
    // has closed the file all the same, and must not be repeated.
    void close()
    {
        // The descriptor is given up before the result is looked at, so the destructor does not
        // close it again when fail throws.
        if (::close(std::exchange(descriptor, -1)) != 0 && errno != EINTR)
            fail();
    }

    int descriptor;
};

Disk::Path draftName(const Disk::Path& path)
{
    // The draft lies in the target's own folder, which keeps the later rename within one file
    // system. mkostemp fills in the X's and creates the file, which reserves the name.
    std::string name = path.string() + ".new-XXXXXX";
    const int descriptor = retrying([&] { return ::mkostemp(name.data(), O_CLOEXEC); });
    ::close(descriptor);
    return name;
}

} // namespace

Disk::FolderLock& Disk::FolderLock::operator=(FolderLock&& other) noexcept
{
    // The lock held before passes to other and is released when other is destroyed.
    std::swap(descriptor, other.descriptor);
    return *this;
}

Disk::FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

std::optional<Bytes> Disk::read(const Path& path, std::size_t largest)
{
    int descriptor = -1;
    // Not done with retrying, because a missing file is an answer here and not a failure.
    while ((descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) { }
    if (descriptor < 0 && errno == ENOENT)
        return {};
    if (descriptor < 0)
        fail();
    OpenFile file(descriptor);
    // Read to the end rather than trust the size: the file may be a pipe, or grow meanwhile.
    Bytes bytes;
    std::array<char, 4096> chunk {};
    while (const auto got = retrying([&] { return ::read(file.descriptor, chunk.data(), chunk.size()); })) {
        bytes.append(chunk.data(), std::size_t(got));
        // Exactly largest bytes still pass; what is read beyond them is at most one chunk.
        if (bytes.size() > largest)
            throw LoadError("it is larger than any of its kind can be");
    }
    return bytes;
}

void Disk::write(const Path& path, ByteView bytes)
{
    std::filesystem::create_directories(path.parent_path());
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty())
        bytes.remove_prefix(retrying([&] { return ::write(file.descriptor, bytes.data(), bytes.size()); }));
    file.close();
}

void Disk::sync(const Path& fileOrFolder)
{
    OpenFile file(fileOrFolder, O_RDONLY);
    retrying([&] { return ::fsync(file.descriptor); });
    file.close();
}

void Disk::rename(const Path& from, const Path& to)
{
    retrying([&] { return ::rename(from.c_str(), to.c_str()); });
}

Disk::FolderLock Disk::lock(const Path& folder)
{
    OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    if (::flock(file.descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return FolderLock();
        fail();
    }
    // Taking the descriptor out of file keeps the lock, which closing it would release.
    return FolderLock(std::exchange(file.descriptor, -1));
}

void Disk::replace(const Path& path, ByteView bytes)
{
    const Path draft = draftName(path);
    try {
        write(draft, bytes);
        // Must come before the rename, or a power cut could leave the final name on a file whose
        // bytes never reached the disk.
        sync(draft);
        rename(draft, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
    try {
        sync(path.parent_path());
    } catch (const std::system_error& error) {
        report("saved " + path.string() + ", but a power cut may yet undo it: " + error.code().message());
    }
}

void Disk::removeDrafts(const Path& path)
{
    // Older copies of the game always used one draft name, without the suffix.
    const std::string draft = path.filename().string() + ".new";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        // For save.dat this matches save.dat.new and save.dat.new-a1B2c3 but not save.dat.newer. A
        // draft still being written matches too, so this must not run during a replace of the same
        // path.
        if (entry.is_regular_file(ignored) && (name == draft || name.starts_with(draft + "-")))
            std::filesystem::remove(entry.path(), ignored);
    }
}

} // namespace platform
