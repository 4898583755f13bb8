#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zandor {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Empty when `offset` lies past the end.
inline ByteView bytesFrom(ByteView bytes, std::size_t offset) {
    return bytes.subspan(offset < bytes.size() ? offset : bytes.size());
}

inline void append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

/// The little-endian number at `offset`. Bytes past the end count as zero, so that a cut-off file
/// can be read without a test at every field.
template <std::integral Number>
constexpr Number readLittleEndian(ByteView bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Number) && offset < bytes.size() && i < bytes.size() - offset; ++i)
        value |= std::uint64_t{bytes[offset + i]} << (8 * i);
    return static_cast<Number>(value);
}

/// Overwrites the field at `offset`, which must lie inside `bytes`.
template <std::integral Number>
constexpr void writeLittleEndian(std::span<std::uint8_t> bytes, std::size_t offset,
                                 std::type_identity_t<Number> value) {
    for (std::size_t i = 0; i < sizeof(Number); ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
}

template <std::integral Number>
void appendLittleEndian(Bytes& bytes, std::type_identity_t<Number> value) {
    for (std::size_t i = 0; i < sizeof(Number); ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
}

}  // namespace zandor
