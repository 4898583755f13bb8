#pragma once

#include "stitchdisc/formats/codec.h"

// The nine-byte records of Pfaff PCS and PCM: two 32-bit numbers and a kind. In a position the numbers
// are x and y, in 256ths of a sixth of a millimetre from the lower left corner of the sewing field. In a
// colour change the first is the colour. PCS is little-endian and PCM big-endian.
namespace zandor::stitchdisc {

enum class ByteOrder { Little, Big };

/// Both formats' headers have room for this many colours.
inline constexpr std::size_t kPfaffColourRoom = 16;

class PfaffDecoder : public Decoder {
public:
    ReadResult read(StitchMove& move) override;

protected:
    /// The records follow their count, a 16-bit number.
    PfaffDecoder(const Source& source, ByteOrder order, std::uint64_t countOffset);

    /// True once as many stitches have been read as the header states.
    bool countReached() const { return stitches_ >= statedCount_; }

    /// What the colour changes have named, one for each colour.
    Bytes blockColourNumbers_ = {0};

private:
    ByteOrder order_;
    int statedCount_ = 0;
    int stitches_ = 0;
    Point prevAbs_;
};

class PfaffEncoder : public Encoder {
public:
    void write(const StitchMove& move, const ConversionState& state) final;

protected:
    PfaffEncoder(const Destination& destination, ByteOrder order) : Encoder(destination), order_(order) {}

    /// What a colour change names for the design's colour with that number, from 1.
    virtual std::uint8_t colourEntry(int number) const = 0;

    /// Writes the count's place and the change to the first colour.
    void beginRecords(std::uint8_t firstEntry);
    /// Writes the end record and the count.
    void finishRecords();

private:
    void put(std::uint32_t first, std::uint32_t second, std::uint8_t kind);

    ByteOrder order_;
    std::uint64_t countOffset_ = 0;
    int stitches_ = 0;
};

}  // namespace zandor::stitchdisc
