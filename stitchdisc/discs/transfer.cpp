#include "stitchdisc/discs/transfer.h"

#include "platform/folders.h"
#include "stitchdisc/discs/listing.h"

namespace zandor::stitchdisc {
namespace {

constexpr std::string_view kWorkingFile = "$TEMP.TMP";

void check(const ConversionResult& result) {
    if (result.code != ConversionResult::Done)
        throw DiscError(result.code);
}

codecs::DstExtents extentsIn(std::string_view header) {
    const auto field = [header](std::size_t offset) { return leadingNumber(header.substr(offset, 5)); };
    return {.minX = -field(50), .maxX = field(41), .minY = -field(68), .maxY = field(59)};
}

}  // namespace

MachineDesign loadForDisc(const Path& source, FormatCode format, const ConversionOptions& options) {
    const FormatCode sourceFormat = DesignFormatCode(source.native());
    require(sourceFormat != FormatCode::Unknown, DiscError::NoDesign);

    const platform::TemporaryFolder folder;
    const Path working = folder.path() / kWorkingFile;
    check(ConvertStitchFile(sourceFormat, format, source, working, options));
    const Bytes file = platform::readFile(working);
    return {format, extentsIn(asText(file)), Bytes(file.begin() + codecs::kDstHeaderSize, file.end())};
}

void saveAsInterchangeFile(const MachineDesign& design, const Path& destination,
                           const ConversionOptions& options) {
    Bytes file = codecs::encodeDstHeader({.name = destination, .colourCount = 0, .extents = design.extents});
    append(file, design.records);

    const platform::TemporaryFolder folder;
    const Path working = folder.path() / kWorkingFile;
    platform::replaceFile(working, file);
    check(ConvertStitchFile(design.format, FormatCode::Qep, working, destination, options));
}

}  // namespace zandor::stitchdisc
