#pragma once

#include "common/SourceError.h"
#include "platform/Bytes.h"

#include <functional>

namespace studio {

std::string readSource(const Path&);
void writeFile(const Path&, platform::ByteView);

// In order of name, so that a bake does not depend on the file system. An empty extension asks for the folders.
std::vector<Path> filesIn(const Path& folder, std::string_view extension);

// Runs a program, without a shell, and returns what it printed. Throws when it fails.
std::string runProgram(const std::vector<std::string>& arguments);

// Calls work(0) to work(count - 1) on all cores, and rethrows the error of the lowest index.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace studio
