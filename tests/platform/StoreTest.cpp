/*
 * Tests that saved values survive failures of the disk, damaged files and a second copy of the
 * game. Most tests begin with a good save in a temporary folder, open a Store on it through a Disk
 * that fails or takes notes, and then look at the files themselves. A save goes into a draft that
 * is renamed over the old file, and a damaged save is set aside before a new one is written. The
 * last tests cover the choice of the save folder and reads that signals interrupt.
 */
#include "platform/Store.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/TemporaryFolder.h"

#include <csignal>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using testing::HasSubstr;
namespace fs = std::filesystem;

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
        // The count goes on below zero after the failure, so just one step fails and whatever the
        // store does next succeeds.
        if (stepsLeft-- == 0)
            throw std::system_error(ENOSPC, std::generic_category());
    }
    void write(const Path& path, ByteView bytes) override
    {
        Disk::write(path, stepsLeft == 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
        step("write ");
    }
    // Only notes the step. Nothing here needs the bytes to reach the hardware.
    void sync(const Path& path) override { step(is_directory(path) ? "sync-folder " : "sync "); }
    void rename(const Path& from, const Path& to) override
    {
        // Counted before the real rename, so a failure here leaves both files where they were.
        step("rename ");
        Disk::rename(from, to);
    }

    int stepsLeft;
    std::string steps;
};

struct Saving : testing::Test {
    Saving()
    {
        // This store is gone before the test body runs, so the test can open the file as its only
        // user.
        Store store(file, disk);
        store.set("level", 1);
        store.set("done", false);
        store.flush();
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "save";
    Disk disk;
};

std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory lists its entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

TEST_F(Saving, AfterAFailureAtAnyStepTheSaveIsWhollyOldOrWhollyNew)
{
    // The steps are 0 the write, 1 its sync, 2 the rename and 3 the sync of the folder. Both
    // values change together, so a mixture of old and new would show.
    for (int failing = 0; failing < 4; ++failing) {
        {
            FailingDisk broken(failing);
            Store store(file, broken);
            store.set("level", 2);
            store.set("done", true);
            testing::internal::CaptureStderr();
            // Once renamed, the new save is in place, though a power cut might still undo the rename.
            const bool renamed = failing == 3;
            EXPECT_EQ(store.flush(), renamed);
            EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(renamed ? "a power cut may yet undo it" : "cannot save " + file.string()));
            // The exact list also proves that opening the store takes none of these steps.
            EXPECT_TRUE(!renamed || broken.steps == "write sync rename sync-folder ");
        }
        // Read through a working disk, once the failing store has been closed.
        const Store next(file, disk);
        EXPECT_EQ(next.get<int>("level"), failing == 3 ? 2 : 1) << failing;
        EXPECT_EQ(next.get<bool>("done"), failing == 3) << failing;
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string> {"save"}) << "no draft is left behind";
    }
}

TEST_F(Saving, AValueOfTheOtherTypeReadsAsAbsent)
{
    const Store store(file, disk);
    EXPECT_EQ(store.get<bool>("level"), std::nullopt);
    EXPECT_EQ(store.get<int>("done"), std::nullopt);
}

TEST_F(Saving, ASaveThatCannotBeReadIsLeftAloneAndNeverWrittenOver)
{
    // These errors say nothing about the contents of the file, so it must not be treated as
    // damaged and set aside.
    for (const int error : {EIO, EMFILE, EACCES}) {
        struct : Disk {
            std::optional<Bytes> read(const Path&, std::size_t) override
            {
                throw std::system_error(failure, std::generic_category());
            }
            int failure = 0;
        } unreadable;
        unreadable.failure = error;
        const Bytes before = readFile(file);

        testing::internal::CaptureStderr();
        Store store(file, unreadable);
        store.set("level", 2);
        EXPECT_FALSE(store.flush());
        // The second attempt must fail as well, but without a second message: the comparison below
        // allows just one.
        EXPECT_FALSE(store.flush());
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(told,
            "mox: cannot read " + file.string() + ": " + std::generic_category().message(error)
                + ", so the game leaves it as it is and plays on without saving\n");
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string> {"save"});
    }
}

TEST_F(Saving, AHugeSaveIsDamagedAndIsNeverReadWhole)
{
    // The cast comes first because 64 << 30 does not fit in an int.
    std::filesystem::resize_file(file, std::uintmax_t(64) << 30); // Sparse, so it takes no room.
    EXPECT_EQ(Store(file, disk).get<int>("level"), std::nullopt);
    // The full size shows that the file was moved as it was, not cut or copied in part.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "save.unreadable-1"), std::uintmax_t(64) << 30);
    // The old save held false here, so an absent value shows that it is not being read again.
    EXPECT_EQ(Store(file, disk).get<bool>("done"), std::nullopt) << "a fresh save is in its place";
}

TEST_F(Saving, OnlyTheFirstOfTwoStoresOnOneFolderWritesIt)
{
    // Held by pointer so that its hold on the save can be ended in the middle of the test.
    auto first = std::make_unique<Store>(file, disk);
    testing::internal::CaptureStderr();
    Store second(file, disk);
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(), HasSubstr("another copy of the game is using " + file.string()));
    EXPECT_EQ(second.get<int>("level"), 1) << "it plays on from the save";

    second.set("level", 15);
    EXPECT_FALSE(second.flush());
    first->set("level", 13);
    EXPECT_TRUE(first->flush());
    // Parses the file directly, since opening another store now would only meet the first one's
    // hold.
    EXPECT_EQ(Store::parse(readFile(file)).at("level"), Store::Value(13));

    // Once the first is gone a new store may write, even though the second is still open.
    first.reset();
    Store third(file, disk);
    third.set("level", 14);
    EXPECT_TRUE(third.flush());
}

TEST_F(Saving, EachDraftHasANameOfItsOwnAndAStaleOneIsCleanedUp)
{
    struct : Disk {
        void write(const Path& path, ByteView bytes) override
        {
            drafts.push_back(path.filename().string());
            Disk::write(path, bytes);
        }
        std::vector<std::string> drafts;
    } noting;
    // A folder whose name only resembles a draft's. It must still be there at the end, while the
    // stale draft beside it must go.
    std::filesystem::create_directory(folder.path() / "save.new");
    disk.write(folder.path() / "save.new-left", "from a copy that was killed while it saved");

    Store store(file, noting);
    EXPECT_TRUE(store.flush());
    // Nothing has changed since the last flush, yet it writes again, which gives a second name to
    // compare.
    EXPECT_TRUE(store.flush());
    ASSERT_EQ(noting.drafts.size(), 2);
    EXPECT_NE(noting.drafts[0], noting.drafts[1]);
    EXPECT_THAT(noting.drafts, testing::Each(testing::StartsWith("save.new-")));
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string> {"save", "save.new"}));
}

TEST_F(Saving, EachDamagedSaveIsSetAsideUnderANameOfItsOwn)
{
    for (const char* rubbish : {"first", "second"}) {
        // In the second round this replaces the good save that the first round's flush has just
        // made.
        disk.write(file, rubbish);
        Store store(file, disk);
        EXPECT_EQ(store.get<int>("level"), std::nullopt);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(readFile(folder.path() / "save.unreadable-1"), "first");
    EXPECT_EQ(readFile(folder.path() / "save.unreadable-2"), "second");
}

TEST_F(Saving, ADamagedSaveThatCannotBeMovedIsNeverOverwritten)
{
    struct : Disk {
        void rename(const Path& from, const Path& to) override
        {
            // Only "save" itself lacks an extension, so setting it aside fails while a draft could
            // still be renamed over it. The rubbish therefore survives only if the store itself
            // declines to save.
            if (from.extension().empty())
                throw std::system_error(EACCES, std::generic_category());
            Disk::rename(from, to);
        }
    } stuck;
    disk.write(file, "rubbish");
    EXPECT_FALSE(Store(file, stuck).flush());
    EXPECT_EQ(readFile(file), "rubbish");
}

TEST(SaveFolder, FollowsTheRulesOfTheDesktops)
{
    // An unset, empty or relative XDG_DATA_HOME is passed over in favour of the home folder. If
    // that is empty or relative too, the result is an empty path, meaning nowhere to save.
    const struct {
        const char* xdgDataHome;
        const char* home;
        fs::path folder;
    } cases[] = {
        {"/data", "/home/a", "/data/mox"},
        {nullptr, "/home/a", "/home/a/.local/share/mox"},
        {"", "/home/a", "/home/a/.local/share/mox"},
        {"data", "/home/a", "/home/a/.local/share/mox"},
        {"", "", ""},
        {nullptr, "home/a", ""},
    };
    // A null pointer must not be streamed as text, hence the word in its place.
    for (const auto& [xdgDataHome, home, folder] : cases)
        EXPECT_EQ(dataFolder("mox", xdgDataHome, home), folder) << (xdgDataHome ? xdgDataHome : "unset");
}

TEST(SaveFolder, OneThatCannotBeMadeMeansNoSavingAndNoSaveElsewhere)
{
    const TemporaryFolder place;
    Disk().write(place.path() / "taken", "a file where the folder should be");
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied, because changing the environment may invalidate the pointer that getenv returned.
    const std::string kept = before ? before : "";
    setenv("XDG_DATA_HOME", (place.path() / "taken").c_str(), 1);
    testing::internal::CaptureStderr();
    const fs::path folder = makeDataFolder("mox");
    // Put back before anything is checked, so that later tests see the environment as it was.
    before ? setenv("XDG_DATA_HOME", kept.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(), HasSubstr("cannot make " + (place.path() / "taken/mox").string()));
    EXPECT_EQ(folder, fs::path());

    const fs::path working = fs::current_path();
    // An empty folder joined to a file name gives a relative path, which would land in the working
    // directory. Moving that to the temporary folder makes a stray save show up in the list below.
    fs::current_path(place.path());
    HeadlessHost host({{800, 600}, place.path(), folder});
    Store store = host.runtime().openStore("MoxSaveData");
    store.set("level", 2);
    EXPECT_FALSE(store.flush());
    // Restored before the temporary folder is removed, so that the process is not left in a
    // directory that no longer exists.
    fs::current_path(working);
    EXPECT_EQ(namesIn(place.path()), std::vector<std::string> {"taken"});
}

TEST(Interruptions, AReadThatASignalInterruptsIsMadeAgain)
{
    // Without SA_RESTART, a signal ends a blocked open or read with EINTR.
    struct sigaction quiet { };
    // An empty handler and not SIG_IGN, because an ignored signal does not interrupt a call.
    quiet.sa_handler = [](int) {};
    struct sigaction before { };
    sigaction(SIGUSR1, &quiet, &before);
    const TemporaryFolder folder;
    // Opening a pipe to read blocks until a writer opens it, and reading blocks until bytes
    // arrive, so both calls can be caught waiting.
    const fs::path pipe = folder.path() / "save";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const std::string text(10000, 'x');
    const pthread_t reader = pthread_self();
    const auto interrupt = [reader] {
        for (int times = 0; times < 10; ++times) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Aimed at the reading thread, since a signal sent to the whole process could be
            // handled by the writer.
            pthread_kill(reader, SIGUSR1);
        }
    };
    std::thread writer([&] {
        interrupt(); // While the reader waits in open.
        const int file = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
        // Only half the text, so the reader gets 5000 bytes and has to wait for the rest while the
        // signals come.
        EXPECT_EQ(::write(file, text.data(), 5000), 5000);
        interrupt(); // While it waits in read.
        EXPECT_EQ(::write(file, text.data() + 5000, 5000), 5000);
        ::close(file);
    });
    const auto got = Disk().read(pipe, Store::largestFile);
    // All signals have been sent once the writer has ended. Restoring the old handler earlier
    // could let a late one kill the process, as SIGUSR1 does by default.
    writer.join();
    sigaction(SIGUSR1, &before, nullptr);
    EXPECT_EQ(got, text);
}

} // namespace
