#pragma once

#include <algorithm>

#include "codecs/brother_threads.h"
#include "codecs/dst_record.h"
#include "codecs/janome_threads.h"
#include "codecs/pair_record.h"
#include "codecs/pec_record.h"

// Each format's records, played to a machine that has stitch(dx, dy), jump(dx, dy) and
// changeColour(), with y pointing down. Templates, so that measuring compiles to one tight loop.
namespace zandor::thumbnail {

template <class Machine>
void playDst(ByteView file, Machine& machine) {
    using namespace codecs;
    constexpr std::uint8_t kEndBits = kDstEndRecord[2];
    for (std::size_t at = kDstHeaderSize; at + sizeof(DstRecord) <= file.size(); at += sizeof(DstRecord)) {
        const std::uint8_t third = file[at + 2];
        const auto [dx, dy] = DecodeDstRecord(file[at], file[at + 1], third);
        if (dstKind(third) == DstKind::Stitch) [[likely]] {
            machine.stitch(dx, -dy);
            continue;
        }
        if ((third & kEndBits) == kEndBits)
            return;
        machine.jump(dx, -dy);
        if (dstKind(third) == DstKind::ColourChange)
            machine.changeColour();
    }
}

/// Empty when the file is not a Brother design.
inline ByteView pecSection(ByteView file) {
    const std::string_view magic = asText(file).substr(0, 4);
    const auto sameLetter = [](char letter, char upper) {
        return letter == upper || letter == (upper | ' ');
    };
    if (!std::ranges::equal(magic, std::string_view("#PES"), sameLetter))
        return {};
    return bytesFrom(file, readLittleEndian<std::uint32_t>(file, codecs::kPesPecOffsetField));
}

template <class Machine>
void playPes(ByteView file, Machine& machine) {
    using Kind = codecs::PecRecord::Kind;
    ByteView stream = bytesFrom(pecSection(file), codecs::kPecStitchesOffset);
    while (const auto record = codecs::takePecRecord(stream)) {
        if (record->kind == Kind::End)
            return;
        if (record->kind == Kind::ColourChange)
            machine.changeColour();
        else if (record->x.flaggedAsJump || record->y.flaggedAsJump)
            machine.jump(record->x.move, record->y.move);
        else
            machine.stitch(record->x.move, record->y.move);
    }
}

inline std::optional<Rgb> pesColour(ByteView file, std::size_t block) {
    const ByteView list = bytesFrom(pecSection(file), codecs::kPecColourCountOffset);
    if (block > readLittleEndian<std::uint8_t>(list, 0))
        return std::nullopt;
    const auto* thread = codecs::brotherThreadAt(readLittleEndian<std::uint8_t>(list, 1 + block));
    return thread != nullptr ? std::optional(thread->colour) : std::nullopt;
}

template <auto escapeKind, class Machine>
void playPairs(ByteView stream, Machine& machine) {
    using Kind = codecs::PairRecord::Kind;
    while (const auto record = codecs::takePairRecord<escapeKind>(stream)) {
        if (record->kind == Kind::End)
            return;
        if (record->kind == Kind::Stitch)
            machine.stitch(record->dx, -record->dy);
        else
            machine.jump(record->dx, -record->dy);
        if (record->kind == Kind::ColourChange)
            machine.changeColour();
    }
}

template <class Machine>
void playExp(ByteView file, Machine& machine) {
    playPairs<codecs::expEscapeKind>(file, machine);
}

template <class Machine>
void playJef(ByteView file, Machine& machine) {
    const auto firstRecord = readLittleEndian<std::uint32_t>(file, 0);
    if (firstRecord >= codecs::kJefColoursOffset)
        playPairs<codecs::jefEscapeKind>(bytesFrom(file, firstRecord), machine);
}

inline std::optional<Rgb> jefColour(ByteView file, std::size_t block) {
    if (block >= readLittleEndian<std::uint32_t>(file, codecs::kJefColourCountOffset))
        return std::nullopt;
    const std::size_t field = codecs::kJefColoursOffset + block * sizeof(std::uint32_t);
    return codecs::janomeThreadAt(readLittleEndian<std::uint32_t>(file, field));
}

}  // namespace zandor::thumbnail
