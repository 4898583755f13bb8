// Melco EXP: escaped pairs, without header or end.

#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/escaped_pairs.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"

namespace zandor::stitchdisc {
namespace {

using codecs::kPairEscape;

class ExpDecoder final : public Decoder {
public:
    explicit ExpDecoder(const Source& source) : Decoder(source) { in_.seek(0); }

    ReadResult read(StitchMove& move) override { return readEscapedPair<codecs::expEscapeKind>(in_, move); }
};

class ExpEncoder final : public Encoder {
public:
    using Encoder::Encoder;

    PassPlan begin() override { return {}; }

    void write(const StitchMove& move, const ConversionState& /*state*/) override {
        if (move.state == MoveState::Special) {
            // Readers drop the pair after this code, so a move has to go before it.
            if (move.moves())
                out_.put(kPairEscape, codecs::kExpJump, move.dx, move.dy);
            out_.put(kPairEscape, codecs::kExpTrim, 0, 0);
            return;
        }
        if (haltsMachine(move.state)) {
            // Machines' own files change where the needle stands and jump to the next colour.
            out_.put(kPairEscape, codecs::kPairColourChange, 0, 0);
            if (!move.moves())
                return;
            out_.put(kPairEscape, codecs::kExpJump);
        } else if (move.state == MoveState::Jump || move.mark == Mark::Trim) {
            out_.put(kPairEscape, codecs::kExpJump);
        }
        out_.put(move.dx, move.dy);
    }

    void finish(const ConversionState& /*state*/) override {}

    std::optional<SideFile> sideFile(int count) const override { return rgbSideFile(destination_, count); }
};

}  // namespace

const Codec kExpCodec = codecOf<ExpDecoder, ExpEncoder>();

}  // namespace zandor::stitchdisc
