#pragma once

#include "common/Files.h"
#include "platform/headless/TemporaryFolder.h"

#include <gmock/gmock.h>

// A project of its own for each test, with the real shared art and sound kit.
struct Workshop : testing::Test {
    Workshop()
    {
        for (const char* shared : {"assets/art/shared", "assets/sounds/kit"}) {
            std::filesystem::create_directories((project / shared).parent_path());
            std::filesystem::create_directory_symlink(studio::Path(MOX_PROJECT) / shared, project / shared);
        }
    }

    void write(const std::string& file, const std::string& text) const { studio::writeFile(project / file, text); }

    static auto refusal(const std::string& where, const std::string& why)
    {
        using namespace testing;
        return ThrowsMessage<studio::SourceError>(AllOf(HasSubstr(where + ": "), HasSubstr(why)));
    }

    platform::TemporaryFolder folder;
    studio::Path project = folder.path();
};
