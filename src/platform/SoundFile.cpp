/*
 * Reads and patches the information frame at the head of an MP3 file, and packs named loops into
 * one sealed bundle and back. The frame keeps big-endian numbers at fixed places, among them two
 * CRCs: one over the file's first 190 bytes, one over everything after the frame. A change to
 * those first bytes must therefore renew the first CRC, as setGapsOfMp3 does, or measureMp3
 * refuses the file.
 */
#include "platform/SoundFile.h"

#include <array>

namespace platform {

namespace {

constexpr ByteView loopBundleKind = "MOXLOOP1";

// Takes up to four bytes; with more, the first ones would be shifted out. The bytes 01 02 give
// 258.
std::uint32_t bigEndian(ByteView bytes)
{
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | std::uint8_t(byte);
    return value;
}

// The check value of the encoder's information frame (CRC-16, reflected, polynomial 0x8005).
std::uint16_t crc16(ByteView bytes)
{
    // Built at compile time: an entry is what eight single-bit steps make of its index, so the
    // loop below needs one lookup per byte.
    static constexpr auto table = [] {
        std::array<std::uint16_t, 256> entries {};
        for (unsigned byte = 0; byte < entries.size(); ++byte) {
            unsigned crc = byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = crc & 1 ? crc >> 1 ^ 0xa001 : crc >> 1;
            entries[byte] = std::uint16_t(crc);
        }
        return entries;
    }();
    std::uint16_t crc = 0;
    for (const char byte : bytes)
        crc = std::uint16_t(crc >> 8 ^ table[(crc ^ std::uint8_t(byte)) & 0xff]);
    return crc;
}

// A stereo MPEG-1 file opens with a silent frame that describes the rest. These are places in that frame.
constexpr std::size_t tagAt = 36, frameCountAt = 44, gapsAt = 177, lengthAt = 184, audioCrcAt = 188, tagCrcAt = 190;

} // namespace

// Two 12-bit numbers share three bytes: 24 03 e8 is 576 before and 1000 after. The length is not
// checked here, so the file must reach past this field.
Mp3Gaps gapsOfMp3(ByteView file)
{
    const std::uint32_t gaps = bigEndian(file.substr(gapsAt, 3));
    return {gaps >> 12, gaps & 0xfff};
}

void setGapsOfMp3(Bytes& file, Mp3Gaps gaps)
{
    if (file.size() < tagCrcAt + 2 || gaps.before > 0xfff || gaps.after > 0xfff)
        throw std::invalid_argument("an MP3 file's gaps are at most 4095 samples");
    const auto packed = std::uint32_t(gaps.before << 12 | gaps.after);
    for (std::size_t i = 0; i < 3; ++i)
        file[gapsAt + i] = char(packed >> (16 - 8 * i) & 0xff);
    // Comes last because this CRC covers the bytes just written. The audio's CRC starts after the
    // frame and stays valid.
    const std::uint16_t crc = crc16(ByteView(file).substr(0, tagCrcAt));
    file[tagCrcAt] = char(crc >> 8);
    file[tagCrcAt + 1] = char(crc & 0xff);
}

std::size_t measureMp3(ByteView file)
{
    constexpr std::size_t samplesPerFrame = 1152;
    constexpr std::array<std::size_t, 16> kilobits {
        0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};

    const auto field = [&](std::size_t at, std::size_t size) { return bigEndian(file.substr(at, size)); };
    if (file.size() < tagCrcAt + 2 || (file.substr(tagAt, 4) != "Info" && file.substr(tagAt, 4) != "Xing"))
        throw LoadError("it is not a baked MP3 file");
    // The upper half of the third byte picks the bit rate: 9 is 128 kbit/s, so the frame has
    // 128000 * 1152 / 8 / 44100 = 417 bytes, rounded down. Rates 0 and 15 give size 0, which fails
    // the comparison with the first non-zero byte below.
    const std::size_t firstFrameSize = kilobits[field(2, 1) >> 4] * 1000 * samplesPerFrame / 8 / sampleRate;
    const bool whole = field(tagCrcAt, 2) == crc16(file.substr(0, tagCrcAt)) && field(lengthAt, 4) == file.size()
        && firstFrameSize < file.size() && file.find_first_not_of('\0', tagCrcAt + 2) == firstFrameSize
        && field(audioCrcAt, 2) == crc16(file.substr(firstFrameSize));
    const std::size_t coded = field(frameCountAt, 4) * samplesPerFrame;
    const Mp3Gaps gaps = gapsOfMp3(file);
    // Also keeps the unsigned subtraction below from wrapping round.
    if (!whole || coded <= gaps.before + gaps.after)
        throw LoadError("it is damaged or cut short");
    return coded - gaps.before - gaps.after;
}

Bytes serializeLoopBundle(const StoredLoops& loops)
{
    ByteWriter out;
    for (const auto& [name, loop] : loops) {
        out.putText(name);
        out.put(std::uint8_t(loop.isMp3));
        out.putText(loop.bytes);
    }
    return seal(loopBundleKind, out.bytes);
}

StoredLoops parseLoopBundle(ByteView file)
{
    StoredLoops loops;
    for (ByteReader in(unseal(loopBundleKind, file)); !in.remaining().empty();) {
        // Read in a statement of its own: an assignment evaluates its right side first, so within
        // the brackets the name would be read after the flag and the bytes.
        const std::string name(in.getText());
        loops[name] = {in.get<std::uint8_t>() != 0, Bytes(in.getText())};
    }
    return loops;
}

} // namespace platform
