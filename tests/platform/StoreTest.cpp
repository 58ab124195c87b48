#include "platform/Store.h"
#include "platform/headless/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::HasSubstr;

namespace {

// Gets as far as the given step. A write that fails leaves half its bytes behind.
struct FailingDisk : Disk {
    explicit FailingDisk(int step)
        : stepsLeft(step)
    {
    }

    void step(const char* name)
    {
        steps += name;
        if (stepsLeft-- == 0)
            throw std::system_error(ENOSPC, std::generic_category());
    }
    void write(const Path& path, ByteView bytes) override
    {
        Disk::write(path, stepsLeft == 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
        step("write ");
    }
    void sync(const Path& path) override { step(is_directory(path) ? "sync-folder " : "sync "); }
    void rename(const Path& from, const Path& to) override
    {
        step("rename ");
        Disk::rename(from, to);
    }

    int stepsLeft;
    std::string steps;
};

struct Saving : testing::Test {
    Saving()
    {
        Store store(file, disk);
        store.set("level", 1);
        store.set("done", false);
        store.flush();
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "save";
    Disk disk;
};

TEST_F(Saving, AfterAFailureAtAnyStepTheSaveIsWhollyOldOrWhollyNew)
{
    for (int failing = 0; failing < 4; ++failing) {
        FailingDisk broken(failing);
        Store store(file, broken);
        store.set("level", 2);
        store.set("done", true);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.flush());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot save " + file.string()));

        const bool renamed = failing == 3;
        const Store next(file, disk);
        EXPECT_EQ(next.get<int>("level"), renamed ? 2 : 1) << broken.steps;
        EXPECT_EQ(next.get<bool>("done"), renamed) << broken.steps;
        EXPECT_TRUE(!renamed || broken.steps == "write sync rename sync-folder ");
    }
}

TEST_F(Saving, AValueOfTheOtherTypeReadsAsAbsent)
{
    const Store store(file, disk);
    EXPECT_EQ(store.get<bool>("level"), std::nullopt);
    EXPECT_EQ(store.get<int>("done"), std::nullopt);
}

TEST_F(Saving, EachUnreadableSaveIsSetAsideUnderANameOfItsOwn)
{
    for (const char* rubbish : {"first", "second"}) {
        disk.write(file, rubbish);
        Store store(file, disk);
        EXPECT_EQ(store.get<int>("level"), std::nullopt);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(readFile(folder.path() / "save.unreadable-1"), "first");
    EXPECT_EQ(readFile(folder.path() / "save.unreadable-2"), "second");
}

TEST_F(Saving, AnUnreadableSaveThatCannotBeMovedIsNeverOverwritten)
{
    struct : Disk {
        void rename(const Path& from, const Path& to) override
        {
            if (from.extension().empty())
                throw std::system_error(EACCES, std::generic_category());
            Disk::rename(from, to);
        }
    } stuck;
    disk.write(file, "rubbish");
    EXPECT_FALSE(Store(file, stuck).flush());
    EXPECT_EQ(readFile(file), "rubbish");
}

} // namespace
