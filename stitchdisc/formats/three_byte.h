#pragma once

#include <cstdlib>

#include "stitchdisc/formats/codec.h"

// What the formats with three-byte records have in common. The same records come in several frames.
namespace zandor::stitchdisc {

enum class Frame {
    Bare,       ///< nothing but the records
    Text,       ///< the 512-byte text header
    BarudanU,   ///< 256 bytes with the extents and the number of records
    T0x,        ///< 12 zero bytes
    PaddedT0x,  ///< the file is made of 12-byte units, and the first one opens with their number
};

constexpr bool isT0x(Frame frame) {
    return frame == Frame::T0x || frame == Frame::PaddedT0x;
}

std::size_t headerSize(Frame frame);

/// Records that keep a move as two magnitudes, with the signs among the bits of a control byte.
struct SignBits {
    std::uint8_t left;
    std::uint8_t down;

    /// The control byte of a plain stitch. Its top bit is always set.
    constexpr int control(const StitchMove& move) const {
        return 0x80 | (move.dx < 0 ? left : 0) | (move.dy < 0 ? down : 0);
    }

    constexpr void decode(std::uint8_t control, int x, int y, StitchMove& move) const {
        move.dx = (control & left) != 0 ? -x : x;
        move.dy = (control & down) != 0 ? -y : y;
    }
};

inline constexpr SignBits kBarudanSigns = {.left = 0x20, .down = 0x40};
inline constexpr SignBits kZskSigns = {.left = 0x40, .down = 0x20};
inline constexpr std::uint8_t kMagnitudeBits = 0x7F;
inline constexpr std::uint8_t kFunctionBits = 0x1F;

class ThreeByteDecoder : public Decoder {
public:
    ThreeByteDecoder(const Source& source, Frame frame);

    std::vector<Rgb> colours(int count) const override { return sideFileColours(count, startColours_); }

protected:
    /// A needle code before the first stitch names the needle to start with, and changes no colour. A
    /// side file that we wrote has an entry for the block before it, which has no stitches.
    void takeAsStartColour(StitchMove& move) {
        ++startColours_;
        move.startsColour = false;
        move.state = MoveState::Jump;
    }

    const Frame frame_;

private:
    std::size_t startColours_ = 0;
};

/// Writes the frame around the records of the class derived from it.
class ThreeByteEncoder : public Encoder {
public:
    ThreeByteEncoder(const Destination& destination, Frame frame) : Encoder(destination), frame_(frame) {}

    PassPlan begin() final;
    void finish(const ConversionState& state) final;
    std::optional<SideFile> sideFile(int count) const override;

protected:
    /// Machines and readers of most of these formats take a colour-change record that moves for a
    /// broken one, and stop reading there.
    virtual bool changesInPlace() const { return true; }
    virtual void writeStartRecords() {}
    virtual void writeEndRecords() = 0;

    /// The order of DSB and 10O.
    void putControlFirst(int function, const StitchMove& move) {
        out_.put(kBarudanSigns.control(move) | function, std::abs(move.dy), std::abs(move.dx));
    }

    /// The order of DSZ and KSM.
    void putControlLast(int function, const StitchMove& move) {
        out_.put(std::abs(move.dy), std::abs(move.dx), kZskSigns.control(move) | function);
    }

    const Frame frame_;

private:
    void padToUnits();
};

}  // namespace zandor::stitchdisc
