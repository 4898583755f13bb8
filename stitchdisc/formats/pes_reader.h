#pragma once

#include "stitchdisc/formats/codec.h"

namespace zandor::stitchdisc {

/// Reads the PEC section, which PES files of every version have.
class PesDecoder final : public Decoder {
public:
    explicit PesDecoder(const Source& source);

    ReadResult read(StitchMove& move) override;
    Point start() const override;
    std::vector<Rgb> colours(int count) const override;

private:
    void ReadPesHeader();
    ReadResult ReadPesRecord(StitchMove& move);

    bool pesSourceTurned_ = false;
    std::uint64_t pecOffset_ = 0;
    std::uint64_t sourceLimit_ = 0;  ///< where the stitch codes end
    Point start_;                    ///< from the design's middle
    bool startMovePending_ = false;
};

}  // namespace zandor::stitchdisc
