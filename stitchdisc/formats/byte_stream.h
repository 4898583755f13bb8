#pragma once

#include <algorithm>
#include <array>
#include <functional>

#include "codecs/bytes.h"

// Buffered streams of a fixed size, so that a conversion's memory does not grow with the design.
namespace zandor::stitchdisc {

class ByteReader {
public:
    /// Fills the buffer from that offset on, as far as the data go, and answers how many bytes that is.
    using ReadAt = std::function<std::size_t(std::uint64_t offset, std::span<std::uint8_t> buffer)>;

    ByteReader(std::uint64_t size, ReadAt readAt);
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    std::uint64_t size() const { return size_; }
    std::uint64_t position() const { return fetched_ - unread_.size(); }
    void seek(std::uint64_t position);

    /// The next few bytes, fewer at the end of the data. The view holds until the next call.
    ByteView peek(std::size_t count) {
        if (unread_.size() < count) [[unlikely]]
            refill();
        return unread_.first(std::min(count, unread_.size()));
    }

    void skip(std::size_t count) { unread_ = unread_.subspan(peek(count).size()); }

    /// Null when the data end inside the record. It holds until the next call: a copy would cost more
    /// than decoding it.
    template <std::size_t kSize>
    const std::array<std::uint8_t, kSize>* take() {
        if (unread_.size() < kSize && peek(kSize).size() < kSize) [[unlikely]]
            return nullptr;
        const std::uint8_t* record = unread_.data();
        unread_ = unread_.subspan(kSize);
        return reinterpret_cast<const std::array<std::uint8_t, kSize>*>(record);
    }

    /// A header or a table, without moving the position. Bytes past the end count as zero.
    Bytes bytesAt(std::uint64_t offset, std::size_t count) const;

    template <std::integral Number>
    Number numberAt(std::uint64_t offset) const {
        return readLittleEndian<Number>(bytesAt(offset, sizeof(Number)), 0);
    }

private:
    [[gnu::cold]] void refill();

    std::uint64_t size_;
    ReadAt readAt_;
    Bytes buffer_;
    ByteView unread_;
    std::uint64_t fetched_ = 0;
};

class ByteWriter {
public:
    using WriteAt = std::function<void(std::uint64_t offset, ByteView bytes)>;

    explicit ByteWriter(WriteAt writeAt);
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    std::uint64_t position() const { return flushed_ + (next_ - buffer_.data()); }
    void seek(std::uint64_t position);

    /// Writes the low byte of each value, which for a negative one is its two's complement.
    template <typename... Values>
    void put(Values... values) {
        static_assert(sizeof...(values) <= kSlack);
        std::uint8_t* next = next_;
        ((*next++ = static_cast<std::uint8_t>(values)), ...);
        next_ = next;
        if (next >= full_) [[unlikely]]
            flush();
    }

    /// Writes the low 16 bits of each value, low byte first.
    template <typename... Values>
    void putWords(Values... values) {
        (put(values, values >> 8), ...);
    }

    void write(ByteView bytes);
    void fill(std::size_t count, std::uint8_t byte);

    /// Overwrites bytes that were written before, without moving the position.
    void patch(std::uint64_t offset, ByteView bytes);
    void patchWord(std::uint64_t offset, std::int64_t value);

    [[gnu::cold]] void flush();

private:
    static constexpr std::size_t kSlack = 8;  ///< the room past full_, so that put() need not look first

    WriteAt writeAt_;
    Bytes buffer_;
    std::uint8_t* next_;
    const std::uint8_t* full_;
    std::uint64_t flushed_ = 0;
};

/// A header in the making. Numbers are little-endian, and negative ones two's complement.
class HeaderBuilder {
public:
    explicit HeaderBuilder(Bytes bytes) : bytes_(std::move(bytes)) {}
    explicit HeaderBuilder(std::size_t size, std::uint8_t filler = 0) : bytes_(size, filler) {}

    /// Each sets consecutive fields from `offset` on.
    HeaderBuilder& bytes(std::size_t offset, std::initializer_list<std::int64_t> values);
    HeaderBuilder& words(std::size_t offset, std::initializer_list<std::int64_t> values);
    HeaderBuilder& longs(std::size_t offset, std::initializer_list<std::int64_t> values);

    /// What would run past the header's end is left out.
    HeaderBuilder& copy(std::size_t offset, ByteView bytes);
    HeaderBuilder& text(std::size_t offset, std::string_view text) { return copy(offset, asBytes(text)); }

    operator ByteView() const { return bytes_; }

private:
    template <std::integral Number>
    HeaderBuilder& numbers(std::size_t offset, std::initializer_list<std::int64_t> values);

    Bytes bytes_;
};

}  // namespace zandor::stitchdisc
