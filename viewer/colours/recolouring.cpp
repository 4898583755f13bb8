#include "viewer/colours/recolouring.h"

#include "codecs/rgb_side_file.h"
#include "platform/side_files.h"

namespace zandor {
namespace {

constexpr std::size_t kRecordSize = sizeof(std::uint32_t);

/// Works on the bytes, so that whatever else the file holds stays as another program wrote it.
Bytes withRecord(Bytes file, const DesignFacts& shown, int block, Rgb colour) {
    if (const std::size_t stored = file.size() / kRecordSize; stored < shown.blocks.size()) {
        file.resize(stored * kRecordSize);
        for (const DesignFacts::Block& missing : std::span(shown.blocks).subspan(stored))
            appendLittleEndian<std::uint32_t>(file, missing.colour.value());
    }
    writeLittleEndian<std::uint32_t>(file, block * kRecordSize, colour.value());
    return file;
}

}  // namespace

bool isRecolourable(const Path& design) {
    return platform::upperExtension(design) == ".DST";
}

Recolouring::Recolouring(const Path& design, DesignFacts shown)
    : sideFile_(platform::sideFilePath(design, codecs::kRgbExtension)), shown_(std::move(shown)) {}

void Recolouring::WriteRgbRecord(int block, Rgb colour) {
    // Replacing a file asks only for the folder's permission, and would pass over the file's own.
    if (platform::isWriteProtected(sideFile_))
        throw FileError(sideFile_, std::errc::permission_denied);

    std::optional<Bytes> stored;
    if (platform::fileExists(sideFile_))
        stored = platform::readFile(sideFile_);
    platform::replaceFile(sideFile_, withRecord(stored.value_or(Bytes()), shown_, block, colour));
    if (!changed_)
        original_ = std::move(stored);
    changed_ = true;
}

void Recolouring::undo() const {
    if (original_)
        platform::replaceFile(sideFile_, *original_);
    else if (changed_)
        platform::removeFile(sideFile_);
}

}  // namespace zandor
