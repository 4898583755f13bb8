#include "design/records.h"

#include <cmath>

namespace zandor {

void DesignRecords::ResetEmbStitches() {
    *this = {.EmbSummary = {.Kind = eNone}};
}

void DesignRecords::FreeEmbStitches() {
    EmbStitches = std::vector<TTSEData>();
}

RecordWriter::RecordWriter(DesignRecords& records) : records_(records) {
    records_.ResetEmbStitches();
}

void RecordWriter::add(int dx, int dy, StitchKind kind) {
    const float length = moveLength(dx, dy);
    const float sewn = kind == StitchKind::Stitch ? length : 0;
    const float jumped = kind == StitchKind::Jump ? length : 0;
    distance_ += length;
    distanceEmb_ += sewn;
    distanceJump_ += jumped;

    constexpr float kTenthsPerMillimetre = 10;
    const TTSEData record = {.d_x = static_cast<std::int16_t>(dx),
                             .d_y = static_cast<std::int16_t>(dy),
                             .flags = kind,
                             .cout = static_cast<std::int16_t>(records_.EmbStitches.size()),
                             .Distancia = length / kTenthsPerMillimetre,
                             .DistanceEmb = sewn / kTenthsPerMillimetre,
                             .DistanceJump = jumped / kTenthsPerMillimetre};
    records_.EmbStitches.push_back(record);

    if (records_.EmbParts.empty())
        records_.EmbParts.emplace_back();
    if (kind == StitchKind::ColourChange) {
        records_.EmbParts.emplace_back();
        return;
    }
    TTSEPart& part = records_.EmbParts.back();
    ++part.Stitches;
    part.Distance += record.Distancia;
    part.DistanceEmb += record.DistanceEmb;
    part.DistanceJump += record.DistanceJump;
}

void RecordWriter::finish() {
    records_.EmbSummary.Distance = static_cast<float>(distance_);
    records_.EmbSummary.DistanceEmb = static_cast<float>(distanceEmb_);
    records_.EmbSummary.DistanceJump = static_cast<float>(distanceJump_);
}

float moveLength(int dx, int dy) {
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

}  // namespace zandor
