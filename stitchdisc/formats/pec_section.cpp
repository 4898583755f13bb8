#include "stitchdisc/formats/pec_section.h"

#include <cstdlib>
#include <utility>

#include "codecs/pec_record.h"
#include "platform/text.h"

namespace zandor::stitchdisc {
namespace {

constexpr int kLongestValue = 2047;
constexpr int kLongestGathering = 1200;
constexpr int kFarthestStart = 800;
constexpr std::int64_t kLargestPicturesOffset = 0xFFFFFF;
constexpr std::size_t kTrailerPadding = 126;

// The high bits of a value's two-byte form.
constexpr int kLongStitch = 0x80;
constexpr int kStartPoint = 0x90;
constexpr int kLongJump = 0xA0;

constexpr int highByte(int form, int value) {
    return form | (value >> 8 & 0x0F);
}

/// The name without its extension, in capitals.
std::string labelOf(std::string_view fileName) {
    std::string label = platform::upperCase(platform::utf8ToAnsi(fileName));
    label.resize(label.size() - std::min<std::size_t>(label.size(), 4));
    for (char& letter : label) {
        const auto code = static_cast<std::uint8_t>(letter);
        if (code >= 0xE0 && code <= 0xFE && code != 0xF7)  // the accented small letters
            letter = static_cast<char>(code - 0x20);
    }
    return label;
}

}  // namespace

PecSectionWriter::PecSectionWriter(ByteWriter& out, std::string_view fileName, Bytes colourIndices,
                                   bool trimPending)
    : out_(out), colourIndices_(std::move(colourIndices)), trimPending_(trimPending) {
    out_.write(HeaderBuilder(kPecStitchHeaderOffset, ' ')
                   .text(0, "LA:" + labelOf(fileName))
                   .text(19, "\r")
                   .bytes(32, {0xFF, 0x00, 6, 38})  // a picture's bytes a row, and its rows
                   .bytes(codecs::kPecColourCountOffset, {std::ssize(colourIndices_) - 1})
                   .copy(codecs::kPecColourCountOffset + 1, colourIndices_));
    stitchHeaderOffset_ = out_.position();
    out_.fill(kPecStitchHeaderSize, 0);
}

void PecSectionWriter::WritePesRecord(const StitchMove& move, const ConversionState& state) {
    // Nearly every move is a plain stitch with nothing before it to wait for.
    if (move.state == MoveState::Stitch && move.mark == Mark::None && !waiting_) {
        writeValue(move.dx);
        writeValue(-move.dy);
        return;
    }
    trimPending_ |= move.mark == Mark::Trim;
    if (move.mark == Mark::Stop)
        out_.put(0, 0);
    if (firstStitchPending_ && placeStart(move, state))
        return;
    if (move.state == MoveState::ColourChange) {
        writeColourChange(move, state.repeatsColourChange());
        return;
    }
    gather(move);
    if (move.state != MoveState::Jump) {
        writeGathered();
        return;
    }
    jumpPending_ = true;
    waiting_ = true;
    // A long way is written as it goes, as a jump: a stitch code there would sew in the middle of it.
    if (std::abs(gathered_.x) >= kLongestGathering || std::abs(gathered_.y) >= kLongestGathering)
        writeLongJump(writeLeadingJumps(std::exchange(gathered_, {})));
}

/// The start point is the first stitch's place, and stands for the opening jumps. True when it stands for
/// this move.
bool PecSectionWriter::placeStart(const StitchMove& move, const ConversionState& state) {
    if (move.state == MoveState::Jump)
        return true;
    firstStitchPending_ = false;
    waiting_ = false;
    if (move.state != MoveState::Stitch) {
        start_ = {state.plot.x - move.dx, state.plot.y + move.dy};
        return false;
    }
    start_ = state.plot;
    if (start_.x > kFarthestStart || start_.y > kFarthestStart) {
        start_ = {start_.x / 2, start_.y / 2};
        writeLongJump({state.plot.x - start_.x, state.plot.y - start_.y});
    }
    out_.put(0, 0);  // the first needle-down: the start point itself is none
    return true;
}

/// Real files change where the needle stands, right after the old colour's last stitch, and the way to the
/// new colour follows as a jump: a stitch before the change would be sewn in the old colour where the new
/// one begins.
void PecSectionWriter::writeColourChange(const StitchMove& move, bool repeated) {
    if (!repeated)
        writeChangeCode();
    gather(move);
    jumpPending_ |= move.moves();
    jumpsFollowChange_ = true;
    waiting_ = true;
}

void PecSectionWriter::writeChangeCode() {
    changeToggle_ = changeToggle_ == 1 ? 2 : 1;
    out_.put(0xFE, 0xB0, changeToggle_);
}

void PecSectionWriter::gather(const StitchMove& move) {
    gathered_ = {gathered_.x + move.dx, gathered_.y - move.dy};
}

void PecSectionWriter::writeGathered() {
    waiting_ = false;
    const Point way = writeLeadingJumps(std::exchange(gathered_, {}));

    // A jump after a trim or a change stays a jump, and the stitch where it lands follows it.
    const bool changed = std::exchange(jumpsFollowChange_, false);
    bool zeroAfterJump = false;
    if (std::exchange(jumpPending_, false)) {
        const bool trimmed = std::exchange(trimPending_, false);
        zeroAfterJump = trimmed || changed;
    }
    if (zeroAfterJump) {
        writeLongJump(way);
        out_.put(0, 0);
    } else {
        writeValue(way.x);
        writeValue(way.y);
    }
}

/// Writes jump codes for as much of the way as one code cannot hold, and answers the rest.
Point PecSectionWriter::writeLeadingJumps(Point way) {
    while (std::abs(way.x) > kLongestValue || std::abs(way.y) > kLongestValue) {
        const Point part = {std::clamp(way.x, -kLongestValue, kLongestValue),
                            std::clamp(way.y, -kLongestValue, kLongestValue)};
        writeLongJump(part);
        way = {way.x - part.x, way.y - part.y};
    }
    return way;
}

void PecSectionWriter::writeLongJump(Point way) {
    out_.put(highByte(kLongJump, way.x), way.x, highByte(kLongJump, way.y), way.y);
}

inline void PecSectionWriter::writeValue(int value) {
    if (value >= -64 && value <= 63)
        out_.put(value & 0x7F);
    else
        out_.put(highByte(kLongStitch, value), value);
}

void PecSectionWriter::FinishPecSection(const Extents& extents, std::span<const Bytes> pictures) {
    out_.put(0xFF);
    const auto picturesOffset = static_cast<std::int64_t>(out_.position() - stitchHeaderOffset_);
    requireFit(picturesOffset <= kLargestPicturesOffset, "the stitches are longer than PEC can say");
    for (const Bytes& picture : pictures)
        writePicture(picture);
    out_.put(colourIndices_.size() - 1);
    out_.write(colourIndices_);
    out_.fill(kTrailerPadding, ' ');

    const int x = extents.width() / 2 + start_.x;
    const int y = extents.height() / 2 + start_.y;
    out_.patch(stitchHeaderOffset_,
               HeaderBuilder(kPecStitchHeaderSize)
                   .bytes(kPecPicturesField,
                          {picturesOffset, picturesOffset >> 8, picturesOffset >> 16, 0x31, 0xFF, 0xF0})
                   .words(kPecSizeField, {extents.width(), extents.height(), 0x01E0, 0x01B0})
                   .bytes(kPecStartField, {highByte(kStartPoint, x), x, highByte(kStartPoint, y), y}));
}

/// 38 rows of 48 pixels: a frame with rounded corners around the picture.
void PecSectionWriter::writePicture(ByteView pixels) {
    const auto putEdge = [this] { out_.put(0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F); };
    out_.fill(6, 0);
    putEdge();
    out_.put(0x08, 0, 0, 0, 0, 0x10);
    out_.put(0x04, 0, 0, 0, 0, 0x20);
    out_.put(0x02, 0, 0, 0, 0, 0x40);
    for (int row = 0; row < kPecPictureHeight; ++row) {
        const bool last = row == kPecPictureHeight - 1;
        out_.put(last ? 0x04 : 0x02);
        out_.write(pixels.subspan(row * kPecPictureWidth / 8, kPecPictureWidth / 8));
        out_.put(last ? 0x20 : 0x40);
    }
    out_.put(0x08, 0, 0, 0, 0, 0x10);
    putEdge();
    out_.fill(6, 0);
}

}  // namespace zandor::stitchdisc
