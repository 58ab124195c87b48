/*
 * Keeps flags and numbers in memory and saves them as lines of key and value, closed by a line
 * with a checksum of all before it. The constructor locks the folder and then reads the file. The
 * lock doubles as the permission to write: without a path, without the folder or after a failed
 * read there is none, and flush returns false. A damaged file is renamed before a new one takes
 * its place.
 */
#include "platform/Store.h"

#include "platform/Log.h"

#include <charconv>
#include <sstream>

namespace platform {

namespace {

std::string closingLine(std::string_view lines)
{
    return "end " + std::to_string(checksum(lines)) + "\n";
}

// The whole text must be used up: "12" is a number, while "12x" and a number too large for an int
// throw.
Store::Value parseValue(std::string_view text)
{
    if (text == "true" || text == "false")
        return text == "true";
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw LoadError("it holds a value that is no flag and no number");
    return number;
}

std::string format(const Store::Values& values)
{
    std::ostringstream lines;
    for (const auto& [key, value] : values)
        std::visit([&, &name = key](auto held) { lines << name << ' ' << std::boolalpha << held << '\n'; }, value);
    return lines.str() + closingLine(lines.str());
}

} // namespace

Store::Values Store::parse(std::string_view text)
{
    // The last "end " counts, as a key such as "weekend" also contains one. If there is none,
    // lines is the whole text and the empty rest matches no closing line.
    const std::string_view lines = text.substr(0, text.rfind("end "));
    if (text.substr(lines.size()) != closingLine(lines))
        throw LoadError("it is damaged or cut short");
    Values values;
    std::istringstream words {std::string(lines)};
    for (std::string key, value; words >> key >> value;)
        values[key] = parseValue(value);
    return values;
}

Store::Store(std::filesystem::path file, Disk& storage)
    : path(std::move(file))
    , disk(storage)
{
    if (path.empty())
        return;
    // The lock comes first because read() may already have to write, when it finds a damaged file.
    takeFolder();
    read();
}

void Store::takeFolder()
{
    try {
        lock = disk.lock(path.parent_path());
        if (!lock)
            report("another copy of the game is using " + path.string() + ", so this one plays on without saving");
    } catch (const std::system_error& error) {
        report("cannot save into " + path.parent_path().string() + ": " + error.code().message());
    }
    if (lock)
        disk.removeDrafts(path);
}

void Store::read()
{
    try {
        if (const auto text = disk.read(path, largestFile))
            values = parse(*text);
    } catch (const std::system_error& error) {
        // Giving up the lock keeps flush from overwriting a save that may be intact. If there was
        // no lock, takeFolder has already reported that nothing is saved.
        if (std::exchange(lock, Disk::FolderLock()))
            report("cannot read " + path.string() + ": " + error.code().message()
                + ", so the game leaves it as it is and plays on without saving");
    } catch (const LoadError& error) {
        report("cannot load " + path.string() + ": " + error.what());
        values.clear();
        damagedFileInPlace = true;
        flush();
    }
}

void Store::setDamagedFileAside()
{
    std::filesystem::path aside;
    // Tries numbers until a name is free: with .unreadable-1 present it takes .unreadable-2, so
    // earlier damaged saves are kept.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = path.string() + ".unreadable-" + std::to_string(number);
    // If this throws, the flag stays set and flush does not reach the replacement, so the next
    // flush tries the renaming again.
    disk.rename(path, aside);
    damagedFileInPlace = false;
    report("the damaged save is kept as " + aside.string());
}

bool Store::flush()
{
    if (!lock)
        return false;
    try {
        if (damagedFileInPlace)
            setDamagedFileAside();
        disk.replace(path, format(values));
        return true;
    } catch (const std::system_error& error) {
        report("cannot save " + path.string() + ": " + error.code().message());
        return false;
    }
}

} // namespace platform
