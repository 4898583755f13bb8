#include <array>

#include "codecs/dst_header.h"
#include "codecs/dst_record.h"
#include "stitchdisc/husqvarna/formats.h"

namespace zandor::stitchdisc::husqvarna {
namespace {

using codecs::DstKind;

constexpr std::size_t kRecordSize = codecs::kDstEndRecord.size();

// DST has no trim code: machines cut the thread at a run of jumps, and this one ends where it began.
constexpr Step kUp{Action::Jump, 0, 3};
constexpr Step kDown{Action::Jump, 0, -3};
constexpr std::array kTrimJumps = {kUp, kDown, kUp, kDown, kUp, kDown};

Action actionOf(std::uint8_t third) {
    // The two low bits are set in every sound record, and tell nothing.
    const DstKind kind = codecs::dstKind(third | 0x03);
    if (kind == DstKind::ColourChange)
        return Action::ColourChange;
    return kind == DstKind::Jump ? Action::Jump : Action::Stitch;
}

DstKind kindOf(Action action) {
    if (action == Action::ColourChange)
        return DstKind::ColourChange;
    return action == Action::Stitch ? DstKind::Stitch : DstKind::Jump;
}

bool endsInTrimJumps(std::span<const Step> steps) {
    return steps.size() >= kTrimJumps.size() && std::ranges::equal(steps.last(kTrimJumps.size()), kTrimJumps);
}

Design withTrimsAsJumps(const Design& design) {
    Design plain;
    for (const Step& step : design.steps) {
        if (step.action != Action::Trim)
            plain.steps.push_back(step);
        else if (!endsInTrimJumps(plain.steps))
            plain.steps.insert(plain.steps.end(), kTrimJumps.begin(), kTrimJumps.end());
    }
    return plain;
}

}  // namespace

Design decodeDst(ByteView file) {
    if (file.size() < codecs::kDstHeaderSize)
        throw Failure(Result::Damaged, "the file ends inside its header");

    Design design;
    for (ByteView rest = file.subspan(codecs::kDstHeaderSize);
         rest.size() >= kRecordSize && rest[2] != codecs::kDstEndRecord[2];
         rest = rest.subspan(kRecordSize)) {
        const codecs::DstMove move = codecs::DecodeDstRecord(rest[0], rest[1], rest[2]);
        design.add(actionOf(rest[2]), move.dx, move.dy);
        if (endsInTrimJumps(design.steps)) {
            design.steps.resize(design.steps.size() - kTrimJumps.size());
            design.add(Action::Trim);
        }
    }
    return design;
}

Bytes encodeDst(const Design& design, std::string_view name) {
    const Design plain = withTrimsAsJumps(design);
    Bytes file(codecs::kDstHeaderSize);
    std::size_t count = 0;
    const auto write = [&](const codecs::DstRecord& record) {
        requireRoomAfter(count++);
        append(file, record);
    };

    Position at;
    for (const Step& step : plain.steps) {
        at.advance(step);
        splitStep(step, codecs::kDstLongestMove, [&](const Step& piece) {
            write(codecs::EncodeDstRecord(kindOf(piece.action), piece.dx, piece.dy));
        });
    }
    write(codecs::kDstEndRecord);

    // A machine shows the label as the design's name.
    const codecs::DstHeader header{.name = std::string(name),
                                   .forMachines = true,
                                   .recordCount = fitted<std::int64_t>(count),
                                   .colourCount = fitted<std::int64_t>(plain.blockCount()),
                                   .extents = plain.extents(),
                                   .lastX = at.x,
                                   .lastY = at.y};
    if (!codecs::fitsDstHeader(header))
        throw Failure(Result::DoesNotFit, "the design is too large for a DST header");
    std::ranges::copy(codecs::encodeDstHeader(header), file.begin());
    return file;
}

}  // namespace zandor::stitchdisc::husqvarna
