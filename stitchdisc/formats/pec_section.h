#pragma once

#include <span>

#include "stitchdisc/formats/codec.h"

namespace zandor::stitchdisc {

/// The stitch header, which follows the label and the colours, and its fields.
inline constexpr std::size_t kPecStitchHeaderOffset = 512;
inline constexpr std::size_t kPecPicturesField = 2;
inline constexpr std::size_t kPecSizeField = 8;
inline constexpr std::size_t kPecStartField = 16;
inline constexpr std::size_t kPecStitchHeaderSize = 20;

/// The field inside each picture's frame.
inline constexpr int kPecPictureWidth = 32;
inline constexpr int kPecPictureHeight = 30;

/// Writes the second half of a PES file, which machines read: relative stitch codes, and pictures.
class PecSectionWriter {
public:
    /// Writes the header. `trimPending` makes the first run of jumps cut the thread.
    PecSectionWriter(ByteWriter& out, std::string_view fileName, Bytes colourIndices, bool trimPending);

    void WritePesRecord(const StitchMove& move, const ConversionState& state);

    /// `pictures` are the whole design and then each colour, with the leftmost pixel in a byte's lowest bit.
    void FinishPecSection(const Extents& extents, std::span<const Bytes> pictures);

private:
    bool placeStart(const StitchMove& move, const ConversionState& state);
    void writeColourChange(const StitchMove& move, bool repeated);
    void writeChangeCode();
    void gather(const StitchMove& move);
    void writeGathered();
    Point writeLeadingJumps(Point way);
    void writeLongJump(Point way);
    void writeValue(int value);
    void writePicture(ByteView pixels);

    ByteWriter& out_;
    const Bytes colourIndices_;
    std::uint64_t stitchHeaderOffset_ = 0;

    bool firstStitchPending_ = true;
    Point start_;  ///< from the design's middle

    /// Jumps are gathered, and written as one with the move after them.
    Point gathered_;
    bool jumpPending_ = false;
    bool trimPending_;
    bool jumpsFollowChange_ = false;
    /// Something is held back: the start point, gathered jumps, or the change that they follow.
    bool waiting_ = true;
    int changeToggle_ = 1;
};

}  // namespace zandor::stitchdisc
