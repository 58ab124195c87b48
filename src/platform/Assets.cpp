/*
 * Turns files under the root into markup, bundles and sounds, either at once or as a load that
 * answers later. A load runs its work through std::async under the policy and leaves an entry in
 * loads; reportCompletions, called again and again, finds the finished ones and calls their
 * answers on its own thread. The caller's Subscription owns the answer and the entry only watches
 * it, so dropping the handle silences a load.
 */
#include "platform/Assets.h"

namespace platform {

Assets::Assets(std::filesystem::path folderOfAssets, AudioDevice& device, std::launch launch)
    : root(std::move(folderOfAssets))
    , audioDevice(device)
    , policy(launch)
{
}

bool Assets::exists(const std::string& path) const
{
    // With an error code the query returns false on failure instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists(locate(path), ignored);
}

template<typename Parse> auto Assets::read(const std::string& path, Parse parse) const
{
    // The file's bytes last only until parse returns, so its result must own whatever it keeps.
    try {
        return parse(readFile(locate(path)));
    } catch (const LoadError& error) {
        throw LoadError("cannot load " + locate(path).string() + ": " + error.what());
    }
}

Markup Assets::readMarkup(const std::string& path) const
{
    return read(path, Markup::parseSealed);
}

BundlePtr Assets::readBundle(const std::string& path) const
{
    return std::make_shared<Bundle>(read(path, Bundle::parse));
}

SoundPtr Assets::decodeMp3(const std::string& source, ByteView file, std::launch decoding) const
{
    // Measured apart from decoding, so that a sound has its true length even on the silent device,
    // which returns no samples.
    const std::size_t sampleCount = measureMp3(file);
    return std::make_shared<const Sound>(
        Sound {source, sampleCount, audioDevice.decodeMp3(file, sampleCount, decoding)});
}

SoundPtr Assets::readSound(const std::string& path, std::launch decoding) const
{
    return read(path, [&](ByteView file) { return decodeMp3(path, file, decoding); });
}

LoopBundle Assets::readLoopBundle(const std::string& path, std::launch decoding) const
{
    const auto decode = [this, decoding](const std::string& name, const StoredLoop& loop) {
        if (loop.isMp3)
            return decodeMp3(name, loop.bytes, decoding);
        // Four bytes hold one left and one right value of 16 bits: 400 bytes make a sampleCount of
        // 100.
        return std::make_shared<const Sound>(Sound {name, loop.bytes.size() / 4, valuesOf<std::int16_t>(loop.bytes)});
    };
    return read(path, [&](ByteView file) {
        std::map<std::string, std::future<SoundPtr>> decoded;
        for (const auto& [name, loop] : parseLoopBundle(file))
            decoded[name] = std::async(decoding, decode, name, loop);
        LoopBundle loops;
        // Waits for each sound in turn. A LoadError from a decoding is thrown again here, still
        // inside read, which adds the path.
        for (auto& [name, sound] : decoded)
            loops[name] = sound.get();
        return loops;
    });
}

template<typename T> Subscription Assets::load(std::function<T()> work, Done<T> done, Failed failed)
{
    // Written by the work and emptied by the answer. The answer calls get first, which waits for
    // the work and rethrows its error, so done never sees a half-made result.
    auto result = std::make_shared<T>();
    auto finished = std::async(policy, [result, work = std::move(work)] { *result = work(); }).share();
    auto answer = std::make_shared<Action>([result, finished, done = std::move(done), failed = std::move(failed)] {
        try {
            finished.get();
        } catch (const LoadError& error) {
            return failed(error.what());
        }
        done(std::move(*result));
    });
    loads.push_back({finished, answer});
    return Subscription(std::move(answer));
}

Subscription Assets::loadBundle(const std::string& path, Done<BundlePtr> done, Failed failed)
{
    const auto work = [this, path] {
        return read(path, [this](ByteView file) {
            auto bundle = std::make_shared<Bundle>(Bundle::parse(file));
            // The pages unpack while the sounds load. Without threads each waits until it is drawn, often for ever.
            for (const auto& page : bundle->holdPages()) {
                if (policy == std::launch::async)
                    page->startUnpacking();
            }
            return bundle;
        });
    };
    return load<BundlePtr>(work, std::move(done), std::move(failed));
}

Subscription Assets::loadSound(const std::string& path, Done<SoundPtr> done, Failed failed)
{
    return load<SoundPtr>([this, path] { return readSound(path, policy); }, std::move(done), std::move(failed));
}

Subscription Assets::loadLoopBundle(const std::string& path, Done<LoopBundle> done, Failed failed)
{
    return load<LoopBundle>([this, path] { return readLoopBundle(path, policy); }, std::move(done), std::move(failed));
}

void Assets::reportCompletions()
{
    // Loads that an answer starts are appended, and wait for a later frame.
    std::size_t next = 0;
    // Visits just the loads present at the start. If the second of three is unfinished, the first
    // is erased at 0, next moves to 1, and the third, now at 1, is answered.
    for (std::size_t left = loads.size(); left > 0; --left) {
        // Deferred work reports neither ready nor timeout, so it passes here and runs inside the
        // answer's get; with the handle dropped it never runs.
        if (loads[next].work.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            ++next;
            continue;
        }
        const auto answer = loads[next].answer.lock();
        // Erased before the answer runs, since the answer may append to loads and move its
        // elements.
        loads.erase(loads.begin() + std::ptrdiff_t(next));
        if (answer)
            (*answer)();
        answered.emit();
    }
}

} // namespace platform
