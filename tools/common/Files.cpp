/*
 * Reads, writes and lists files, runs programs and spreads work over threads. The functions keep
 * no state between calls and report failure by exceptions, but a folder that cannot be opened
 * counts as empty.
 */
#include "common/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace studio {

std::string readSource(const Path& file)
{
    try {
        return platform::readFile(file);
    } catch (const platform::LoadError& error) {
        throw SourceError({file}, error.what());
    }
}

void writeFile(const Path& file, platform::ByteView bytes)
{
    // A bare name such as a.png has an empty parent path; absolute gives it a real one to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The flush comes before the test, since the stream's destructor would swallow a late write
    // error.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> filesIn(const Path& folder, std::string_view extension)
{
    std::vector<Path> found;
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noSuchFolder)) {
        if (extension.empty() ? entry.is_directory() : entry.path().extension() == extension)
            found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
}

std::string runProgram(const std::vector<std::string>& arguments)
{
    // The extra element stays null and ends the list, as posix_spawnp requires.
    std::vector<char*> argv(arguments.size() + 1);
    std::ranges::transform(
        arguments, argv.begin(), [](const std::string& word) { return const_cast<char*>(word.c_str()); });

    std::array<int, 2> ends {};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    int status = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end is open in the parent, read would never report the end and the loop below
    // would hang.
    close(ends[1]);

    std::string output;
    std::array<char, 4096> buffer {};
    // Reads until the end before waiting: a child that has filled the pipe blocks until somebody
    // empties it.
    for (ssize_t count = 0; (count = read(ends[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), count);
    close(ends[0]);
    // Until waitpid overwrites it, status holds the spawn error; when that is set there is no
    // child to wait for.
    if (status != 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(arguments[0] + " failed: " + output);
    return output;
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t index = 0; (index = next++) < count;) {
            try {
                work(index);
            } catch (...) {
                // Each index goes to one thread only, so the slots need no lock, and one failure
                // does not stop the other items.
                errors[index] = std::current_exception();
            }
        }
    };
    {
        // The threads join at the end of this block, so errors is read only after the last of them
        // is done.
        std::vector<std::jthread> threads;
        while (threads.size() < std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())))
            threads.emplace_back(worker);
    }
    for (const auto& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

} // namespace studio
