// One source for all the converter's decoders; FORMAT is the code of the one to try. What it reads goes
// into the interchange format and from there, as well as directly, into another format.

#include "stitchdisc/convert/transcode.h"

namespace zandor::stitchdisc {
namespace {

// A few long moves make a huge file, which would only slow the search.
constexpr std::size_t kDiskSize = 128 * 1024;

struct DiskFull {};

ByteReader readerOf(ByteView bytes) {
    return {bytes.size(), [bytes](std::uint64_t offset, std::span<std::uint8_t> buffer) {
                const ByteView rest = bytes.subspan(std::min<std::uint64_t>(offset, bytes.size()));
                const std::size_t count = std::min(rest.size(), buffer.size());
                std::copy_n(rest.begin(), count, buffer.begin());
                return count;
            }};
}

std::optional<Bytes> convert(ByteView source, const Format& from, const Format& to) {
    if (to.codec == nullptr || !convertsDirectly(from, to))
        return std::nullopt;
    Bytes file;
    ByteReader in = readerOf(source);
    ByteWriter out([&file](std::uint64_t offset, ByteView bytes) {
        if (offset + bytes.size() > kDiskSize)
            throw DiskFull();
        file.resize(std::max<std::size_t>(file.size(), offset + bytes.size()));
        std::ranges::copy(bytes, file.data() + offset);
    });
    // The source doubles as its own side file.
    const auto sideFile = [source](std::string_view) { return Bytes(source.begin(), source.end()); };
    try {
        transcode({.from = from, .to = to, .in = in, .out = out, .readSideFile = sideFile}, {});
    } catch (const ConversionError&) {
        return std::nullopt;
    } catch (const DiskFull&) {
        return std::nullopt;
    }
    return file;
}

void tryFile(ByteView file) {
    const Format& from = *findFormat(FormatCode::FORMAT);
    const Format& interchange = *findFormat(FormatCode::Qep);
    const Format& to = allFormats()[file.size() % allFormats().size()];
    convert(file, from, to);
    if (const auto imported = convert(file, from, interchange))
        convert(*imported, interchange, to);
}

}  // namespace
}  // namespace zandor::stitchdisc

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zandor::stitchdisc::tryFile({data, size});
    return 0;
}
