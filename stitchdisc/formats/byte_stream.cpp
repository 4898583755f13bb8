#include "stitchdisc/formats/byte_stream.h"

#include <utility>

namespace zandor::stitchdisc {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

ByteReader::ByteReader(std::uint64_t size, ReadAt readAt)
    : size_(size), readAt_(std::move(readAt)), buffer_(kBufferSize) {}

void ByteReader::seek(std::uint64_t position) {
    fetched_ = std::min(position, size_);
    unread_ = {};
}

Bytes ByteReader::bytesAt(std::uint64_t offset, std::size_t count) const {
    Bytes bytes(count);
    readAt_(offset, bytes);
    return bytes;
}

void ByteReader::refill() {
    if (fetched_ >= size_)
        return;
    const std::uint64_t start = position();
    unread_ = ByteView(buffer_).first(readAt_(start, buffer_));
    fetched_ = start + unread_.size();
}

ByteWriter::ByteWriter(WriteAt writeAt)
    : writeAt_(std::move(writeAt)),
      buffer_(kBufferSize + kSlack),
      next_(buffer_.data()),
      full_(next_ + kBufferSize) {}

void ByteWriter::seek(std::uint64_t position) {
    flush();
    flushed_ = position;
}

void ByteWriter::write(ByteView bytes) {
    for (const std::uint8_t byte : bytes)
        put(byte);
}

void ByteWriter::fill(std::size_t count, std::uint8_t byte) {
    for (std::size_t i = 0; i < count; ++i)
        put(byte);
}

void ByteWriter::patch(std::uint64_t offset, ByteView bytes) {
    flush();
    writeAt_(offset, bytes);
}

void ByteWriter::patchWord(std::uint64_t offset, std::int64_t value) {
    patch(offset, HeaderBuilder(2).words(0, {value}));
}

void ByteWriter::flush() {
    const ByteView pending(buffer_.data(), std::exchange(next_, buffer_.data()));
    writeAt_(flushed_, pending);
    flushed_ += pending.size();
}

template <std::integral Number>
HeaderBuilder& HeaderBuilder::numbers(std::size_t offset, std::initializer_list<std::int64_t> values) {
    Bytes fields;
    for (const std::int64_t value : values)
        appendLittleEndian<Number>(fields, static_cast<Number>(value));
    return copy(offset, fields);
}

HeaderBuilder& HeaderBuilder::bytes(std::size_t offset, std::initializer_list<std::int64_t> values) {
    return numbers<std::uint8_t>(offset, values);
}

HeaderBuilder& HeaderBuilder::words(std::size_t offset, std::initializer_list<std::int64_t> values) {
    return numbers<std::uint16_t>(offset, values);
}

HeaderBuilder& HeaderBuilder::longs(std::size_t offset, std::initializer_list<std::int64_t> values) {
    return numbers<std::uint32_t>(offset, values);
}

HeaderBuilder& HeaderBuilder::copy(std::size_t offset, ByteView bytes) {
    for (std::size_t i = 0; i < bytes.size() && offset + i < bytes_.size(); ++i)
        bytes_[offset + i] = bytes[i];
    return *this;
}

}  // namespace zandor::stitchdisc
