/*
 * Reads whole files, packs and unpacks with zstd, and wraps content in a kind and a checksum. Most
 * failures are worded as "it" or "its", to follow the file's name that Assets::read puts in front.
 */
#include "platform/Bytes.h"

#include <bit>
#include <fstream>
#include <zstd.h>

namespace platform {

Bytes readFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw LoadError(error.message());
    Bytes bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size)))
        throw LoadError("it cannot be read");
    return bytes;
}

std::uint64_t checksum(ByteView bytes)
{
    // Each step is a bijection of the sum, so no change within one word can go unnoticed.
    std::uint64_t sum = bytes.size();
    const auto mix = [&sum](std::uint64_t word) { sum = std::rotl((sum ^ word) * 0x9e3779b97f4a7c15, 29); };
    for (std::uint64_t word = 0; bytes.size() >= sizeof word; bytes.remove_prefix(sizeof word)) {
        // Words are taken in the machine's byte order, so the sum differs between little-endian
        // and big-endian hosts.
        std::memcpy(&word, bytes.data(), sizeof word);
        mix(word);
    }
    // The tail goes byte by byte: 19 bytes make two words and three single steps.
    for (const char byte : bytes)
        mix(std::uint8_t(byte));
    return sum;
}

Bytes compress(ByteView bytes)
{
    Bytes packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), 5));
    return packed;
}

Bytes decompress(ByteView packed)
{
    constexpr unsigned long long largest = 1 << 28;
    const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // zstd reports an unknown size or a bad frame as values near the top of the range, so this one
    // test refuses them too.
    if (size > largest)
        throw LoadError("its packed data is damaged");
    Bytes bytes(size, '\0');
    decompressInto(packed, std::as_writable_bytes(std::span(bytes)));
    return bytes;
}

void decompressInto(ByteView packed, std::span<std::byte> exactly)
{
    // An error code from zstd is also a huge number, so the comparison catches errors and short
    // output alike.
    if (ZSTD_decompress(exactly.data(), exactly.size(), packed.data(), packed.size()) != exactly.size())
        throw LoadError("its packed data is damaged");
}

ByteView ByteReader::take(std::size_t count)
{
    // substr would quietly return fewer bytes, and remove_prefix may not go past the end.
    if (count > rest.size())
        throw LoadError("it is cut short");
    const ByteView taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

Bytes seal(ByteView kind, ByteView content)
{
    ByteWriter out {Bytes(kind)};
    out.put(checksum(content));
    out.bytes.append(content);
    return std::move(out.bytes);
}

// The result is a view into the file, which must outlive it. With a kind of 8 bytes and a sum of
// 8, the content begins at byte 16.
ByteView unseal(ByteView kind, ByteView file)
{
    ByteReader in(file);
    if (in.take(kind.size()) != kind)
        throw LoadError("it is another kind of file");
    const auto expected = in.get<std::uint64_t>();
    if (checksum(in.remaining()) != expected)
        throw LoadError("it is damaged or cut short");
    return in.remaining();
}

} // namespace platform
