#include "viewer/model/stored_price.h"

#include <array>
#include <bit>
#include <cmath>

#include "platform/side_files.h"

namespace zandor {
namespace {

constexpr std::string_view kExtension = ".tfi";

constexpr std::size_t kPriceField = 0;
constexpr std::size_t kStitchesField = 8;
constexpr std::size_t kWidthField = 12;
constexpr std::size_t kHeightField = 16;
using Record = std::array<std::uint8_t, 24>;  // the last four bytes are filler

std::optional<Record> readRecord(const Path& file) {
    try {
        Record record{};
        if (platform::InputFile(file).readAt(0, record) == record.size())
            return record;
    } catch (const FileError&) {
        // The price's suffix tells the user that it was worked out instead.
    }
    return std::nullopt;
}

}  // namespace

std::optional<StoredPrice> ReadStoredPrice(const Path& design) {
    const auto file = platform::findSideFile(design, kExtension);
    const auto record = file ? readRecord(*file) : std::nullopt;
    if (!record)
        return std::nullopt;

    const auto reais = std::bit_cast<double>(readLittleEndian<std::uint64_t>(*record, kPriceField));
    if (!std::isfinite(reais) || reais == 0)
        return std::nullopt;
    return StoredPrice{reais, readLittleEndian<std::int32_t>(*record, kStitchesField),
                       readLittleEndian<std::int32_t>(*record, kWidthField),
                       readLittleEndian<std::int32_t>(*record, kHeightField)};
}

void writeStoredPrice(const Path& design, const StoredPrice& price) {
    Record record{};
    writeLittleEndian<std::uint64_t>(record, kPriceField, std::bit_cast<std::uint64_t>(price.reais));
    writeLittleEndian<std::int32_t>(record, kStitchesField, price.stitches);
    writeLittleEndian<std::int32_t>(record, kWidthField, price.width);
    writeLittleEndian<std::int32_t>(record, kHeightField, price.height);
    platform::replaceFile(platform::sideFilePath(design, kExtension), record);
}

void removeStoredPrice(const Path& design) {
    if (const auto file = platform::findSideFile(design, kExtension))
        platform::removeFile(*file);
}

}  // namespace zandor
