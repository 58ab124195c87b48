#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Raw bytes travel as strings: they come with views, slicing and comparison.
using Bytes = std::string;
using ByteView = std::string_view;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Bytes readFile(const std::filesystem::path&);
std::uint64_t checksum(ByteView);
Bytes compress(ByteView);
Bytes decompress(ByteView);
void decompressInto(ByteView packed, std::span<std::byte> exactly);

template<typename T> ByteView bytesOf(const std::vector<T>& values)
{
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

template<typename T> std::vector<T> valuesOf(ByteView bytes)
{
    std::vector<T> values(bytes.size() / sizeof(T));
    if (!values.empty())
        std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
}

// Baked files are made on the machine that plays them, so values are stored as they lie in memory.
class ByteWriter {
public:
    template<typename T> void put(const T& value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof(T)); }
    void putCount(std::size_t count) { put(std::uint32_t(count)); }
    template<typename T> void putArray(const std::vector<T>& values) { putText(bytesOf(values)); }

    void putText(ByteView text)
    {
        putCount(text.size());
        bytes.append(text);
    }

    Bytes bytes;
};

// Throws LoadError rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes)
        : rest(bytes)
    {
    }

    ByteView take(std::size_t count);
    std::uint32_t getCount() { return get<std::uint32_t>(); }
    ByteView getText() { return take(getCount()); }
    ByteView remaining() const { return rest; }

    template<typename T> T get()
    {
        T value;
        std::memcpy(&value, take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    template<typename T> std::vector<T> getArray() { return valuesOf<T>(getText()); }

private:
    ByteView rest;
};

// A file that says what kind it is and proves that it is whole before any of it is used.
Bytes seal(ByteView kind, ByteView content);
ByteView unseal(ByteView kind, ByteView file);

} // namespace platform
