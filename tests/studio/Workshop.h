/*
 * A test fixture that builds a throwaway project in a temporary folder, links the shared art and
 * sounds into it, and gives tests a way to write source files and to match the place and reason of
 * a refusal.
 */
#pragma once

#include "common/Files.h"
#include "platform/headless/TemporaryFolder.h"

#include <gmock/gmock.h>

// A project of its own for each test, with the real common art and sound kit.
struct Workshop : testing::Test {
    Workshop()
    {
        for (const char* common : {"assets/art/common", "assets/sounds/kit"}) {
            std::filesystem::create_directories((project / common).parent_path());
            std::filesystem::create_directory_symlink(studio::Path(MOX_PROJECT) / common, project / common);
        }
    }

    void write(const std::string& file, const std::string& text) const { studio::writeFile(project / file, text); }

    static auto refusal(const std::string& where, const std::string& why)
    {
        using namespace testing;
        return ThrowsMessage<studio::SourceError>(AllOf(HasSubstr(where + ": "), HasSubstr(why)));
    }

    // Must stay declared before project, whose initialiser reads its path.
    platform::TemporaryFolder folder;
    studio::Path project = folder.path();
};
