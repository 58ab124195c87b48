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
    std::error_code ignored;
    if (std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found)
        return;
    try {
        values = parse(readFile(path));
    } catch (const LoadError& error) {
        report("cannot load " + path.string() + ": " + error.what());
        unreadableFileInPlace = true;
        flush();
    }
}

void Store::setUnreadableFileAside()
{
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = path.string() + ".unreadable-" + std::to_string(number);
    disk.rename(path, aside);
    unreadableFileInPlace = false;
    report("the unreadable save is kept as " + aside.string());
}

bool Store::flush()
{
    try {
        if (unreadableFileInPlace)
            setUnreadableFileAside();
        disk.replace(path, format(values));
        return true;
    } catch (const std::system_error& error) {
        report("cannot save " + path.string() + ": " + error.code().message());
        return false;
    }
}

} // namespace platform
