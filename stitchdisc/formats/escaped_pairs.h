#pragma once

#include "codecs/pair_record.h"
#include "stitchdisc/formats/codec.h"

namespace zandor::stitchdisc {

/// Reads one move of EXP, JEF or SEW: a pair of signed bytes, after any number of escape pairs.
template <codecs::PairRecord::Kind escapeKind(std::uint8_t)>
ReadResult readEscapedPair(ByteReader& in, StitchMove& move) {
    using Kind = codecs::PairRecord::Kind;
    for (ByteView pair = in.peek(2); pair.size() == 2; pair = in.peek(2)) {
        const Kind kind = pair[0] == codecs::kPairEscape ? escapeKind(pair[1]) : Kind::Stitch;
        if (kind == Kind::Stitch) {
            move.dx = static_cast<std::int8_t>(pair[0]);
            move.dy = static_cast<std::int8_t>(pair[1]);
            in.skip(2);
            return ReadResult::Move;
        }
        // A colour change without a pair of its own must not be lost to the escape that follows.
        if (move.startsColour)
            return ReadResult::Move;
        if (kind == Kind::End)
            return ReadResult::End;

        in.skip(kind == Kind::Trim ? 4 : 2);
        if (kind == Kind::ColourChange)
            move.makeColourChange();
        else
            move.state = kind == Kind::Jump ? MoveState::Jump : MoveState::Stitch;
    }
    return ReadResult::EndOfFile;
}

}  // namespace zandor::stitchdisc
