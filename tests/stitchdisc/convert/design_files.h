#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "stitchdisc/convert/conversion.h"
#include "tests/support/design_builder.h"
#include "tests/support/home.h"

namespace zandor::stitchdisc {

/// An interchange record: a type and a position, with y pointing down.
using Record = std::array<int, 3>;
using Records = std::vector<Record>;

inline Bytes hex(const std::string& text) {
    Bytes bytes;
    std::istringstream words(text);
    for (int byte = 0; words >> std::hex >> byte;)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

inline Bytes slice(const Path& file, std::size_t offset, std::size_t count = 1 << 20) {
    const Bytes all = platform::readFile(file);
    return {all.begin() + offset, all.begin() + std::min(all.size(), offset + count)};
}

inline Path qepOf(const Records& records) {
    Bytes file(512, ' ');
    writeLittleEndian<std::uint16_t>(file, 103, 1);
    for (const auto& [type, x, y] : records) {
        file.push_back(static_cast<std::uint8_t>(type));
        appendLittleEndian<std::int16_t>(file, static_cast<std::int16_t>(x));
        appendLittleEndian<std::int16_t>(file, static_cast<std::int16_t>(y));
    }
    return test::writeFile("made.qep", file);
}

/// Between the start record and the end record.
inline Records recordsOf(const Path& qep) {
    const Bytes file = platform::readFile(qep);
    Records records;
    for (std::size_t at = 517; at + 5 < file.size(); at += 5)
        records.push_back({file[at], readLittleEndian<std::int16_t>(file, at + 1),
                           readLittleEndian<std::int16_t>(file, at + 3)});
    return records;
}

inline Records imported(const Path& design, const ConversionOptions& options = {}) {
    EXPECT_EQ(ImportDesign(design, test::home() / "in.qep", options).code, 0) << design;
    return recordsOf(test::home() / "in.qep");
}

inline Path dstOf(const test::DesignShape& shape) {
    return test::writeFile("design.dst", test::designOf(shape).dst());
}

}  // namespace zandor::stitchdisc
