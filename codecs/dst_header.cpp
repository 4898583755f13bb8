#include "codecs/dst_header.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "codecs/dst_record.h"

namespace zandor::codecs {
namespace {

constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kLabelWidth = 16;
constexpr std::size_t kKindWidth = 3;
constexpr std::size_t kPositionWidth = 5;
constexpr std::size_t kCentreXOffset = 499;
constexpr std::size_t kCentreYOffset = 501;

struct NumberLine {
    std::string_view label;
    std::int64_t number;
    std::size_t width;

    std::string digits() const { return std::to_string(std::abs(number)); }
};

std::array<NumberLine, 8> numberLines(const DstHeader& header) {
    return {{
        {"ST:", header.recordCount, 7},
        {"CO:", header.colourCount, 3},
        {"+X:", header.extents.maxX, kPositionWidth},
        {"-X:", header.extents.minX, kPositionWidth},
        {"+Y:", header.extents.maxY, kPositionWidth},
        {"-Y:", header.extents.minY, kPositionWidth},
        {header.lastX < 0 ? "AX:-" : "AX:+", header.lastX, kPositionWidth},
        {header.lastY < 0 ? "AY:-" : "AY:+", header.lastY, kPositionWidth},
    }};
}

std::string leftAligned(std::string_view utf8, std::size_t width) {
    std::string text = printableAscii(utf8);
    text.resize(width, ' ');
    return text;
}

std::string rightAligned(const NumberLine& line) {
    const std::string padded = std::string(line.width, ' ') + line.digits();
    return padded.substr(padded.size() - line.width);
}

/// How far the middle of the design lies on the negative side of the start point.
std::int64_t centreOffset(std::int64_t least, std::int64_t greatest) {
    return (std::abs(least) - std::abs(greatest)) / 2;
}

std::pair<std::int64_t, std::int64_t> centreOffsets(const DstHeader& header) {
    const DstExtents extents = header.centredOn.value_or(header.extents);
    return {centreOffset(extents.minX, extents.maxX), centreOffset(extents.minY, extents.maxY)};
}

}  // namespace

std::string printableAscii(std::string_view utf8) {
    std::string text;
    for (const std::uint8_t byte : asBytes(utf8)) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter)
            text += byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '_';
    }
    return text;
}

std::string dstHeaderKind(std::string_view destination) {
    constexpr std::pair<char, std::string_view> kKinds[] = {
        {'T', "TAJ"}, {'B', "BAR"}, {'Z', "ZSK"}, {'M', "PFA"}, {'P', "QEP"}};
    for (const auto& [last, kind] : kKinds) {
        if (destination.ends_with(last))
            return std::string(kind);
    }
    return "   ";
}

bool fitsDstHeader(const DstHeader& header) {
    const auto [x, y] = centreOffsets(header);
    return std::in_range<std::int16_t>(x) && std::in_range<std::int16_t>(y) &&
           std::ranges::all_of(numberLines(header),
                               [](const NumberLine& line) { return line.digits().size() <= line.width; });
}

Bytes encodeDstHeader(const DstHeader& header) {
    std::string text = "LA:";
    if (header.forMachines)
        text += leftAligned(header.name, kLabelWidth);
    else
        text += leftAligned(header.name, kNameWidth) + " DSC." + leftAligned(header.kind, kKindWidth);
    text += '\r';
    for (const NumberLine& line : numberLines(header))
        text.append(line.label).append(rightAligned(line)).push_back('\r');
    // No design here goes on into a second file, and the end-of-text byte closes the lines.
    if (header.forMachines)
        text += "MX:+    0\rMY:+    0\rPD:******\r\x1A";

    Bytes bytes(text.begin(), text.end());
    bytes.resize(kDstHeaderSize, ' ');
    const auto [x, y] = centreOffsets(header);
    writeLittleEndian<std::int16_t>(bytes, kCentreXOffset, static_cast<std::int16_t>(x));
    writeLittleEndian<std::int16_t>(bytes, kCentreYOffset, static_cast<std::int16_t>(y));
    return bytes;
}

}  // namespace zandor::codecs
