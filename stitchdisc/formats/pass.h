#pragma once

#include <cmath>
#include <utility>

#include "stitchdisc/formats/codec.h"

// The converter's core loop. It knows no format, but is compiled once for each: at millions of moves,
// a virtual call to read one and another to write it would cost more than the coding does.
namespace zandor::stitchdisc {

constexpr bool endsDesign(ReadResult result) {
    return result == ReadResult::End || result == ReadResult::EndOfFile;
}

template <typename TheDecoder>
[[gnu::flatten]] std::size_t readAhead(Decoder& decoder, std::span<ReadStep> steps) {
    std::size_t count = 0;
    for (ReadStep& step : steps) {
        ++count;
        step.move = {};
        const ReadResult result = static_cast<TheDecoder&>(decoder).read(step.move);
        step.result = result;
        if (endsDesign(result))
            break;
    }
    return count;
}

inline bool isLong(const StitchMove& move) {
    return std::abs(move.dx) > kLongestMove || std::abs(move.dy) > kLongestMove;
}

/// Takes every move of the source from the decoder to the encoder.
template <typename TheEncoder>
class Pass {
public:
    Pass(TheEncoder& encoder, const PassInput& input)
        : input_(input), encoder_(encoder), plan_(encoder.begin()) {
        if (input.decoder.keepsLongMoves())
            plan_.longMoves = PassPlan::LongMoves::Keep;
        state_.start = state_.plot = plan_.start.value_or(input.decoder.start());
    }

    ConversionState run() {
        std::array<ReadStep, 128> steps;
        ReadResult result = ReadResult::Move;
        while (!endsDesign(result)) {
            const std::span read(steps.data(), input_.readAhead(input_.decoder, steps));
            for (ReadStep& step : read)
                take(step);
            result = read.back().result;
        }
        if (state_.moveCount == 0 && result == ReadResult::EndOfFile)
            throw ConversionError(ConversionError::Reason::NotADesign,
                                  "the source ends before its first move");
        settleExtents();
        encoder_.finish(state_);
        return state_;
    }

private:
    static constexpr int kStepsBetweenReports = 1000;
    /// What the interchange file can count. It also keeps a hostile source from filling the disk.
    static constexpr int kMostReadSteps = 9'999'999;

    [[gnu::always_inline]] void take(ReadStep& step) {
        countReadStep();
        if (step.result == ReadResult::Move) [[likely]] {
            process(step.move);
            state_.prevState = step.move.state;
        } else {
            state_.startRecords += step.result == ReadResult::StartRecord ? 1 : 0;
            state_.prevState = MoveState::Stitch;
        }
    }

    void countReadStep() {
        if (++state_.recordCount < nextReport_) [[likely]]
            return;
        nextReport_ += kStepsBetweenReports;
        requireFit(state_.recordCount <= kMostReadSteps, "the design has too many records");
        settleExtents();
        input_.report();
    }

    void process(StitchMove& move) {
        state_.colourNumber += move.startsColour ? 1 : 0;
        if (state_.moveCount == 0) {
            move.dx += plan_.shift.x;
            move.dy -= plan_.shift.y;
        }
        if (plan_.turn == PassPlan::Turn::Anticlockwise)
            move.dx = -std::exchange(move.dy, move.dx);
        else if (plan_.turn == PassPlan::Turn::Clockwise)
            move.dy = -std::exchange(move.dx, move.dy);

        // A plain stitch, nearly every move, needs none of what the formats ask of the others.
        if (move.state != MoveState::Stitch || move.mark != Mark::None) [[unlikely]]
            adaptForEncoder(move);
        if (isLong(move))
            shorten(move);
        encode(move);
    }

    void adaptForEncoder(StitchMove& move) {
        if (!plan_.keepsTrims && move.trimsInPlace())
            move.state = MoveState::Jump;
        if (plan_.changesInPlace && haltsMachine(move.state) && move.moves()) [[unlikely]]
            travelTo(move);
    }

    /// Takes the needle to where a colour change is, as a jump would go there, and leaves the change.
    [[gnu::cold]] void travelTo(StitchMove& change) {
        StitchMove travel = {std::exchange(change.dx, 0), std::exchange(change.dy, 0), MoveState::Jump};
        travel.startsColour = std::exchange(change.startsColour, false);
        if (isLong(travel))
            shorten(travel);
        encode(travel);
        countReadStep();
    }

    /// Encodes the leading pieces of a long move, and leaves its last piece.
    [[gnu::cold]] void shorten(StitchMove& move) {
        if (plan_.longMoves == PassPlan::LongMoves::Halve) {
            const auto half = [](int length) { return static_cast<int>(std::lrint(length / 2.0)); };
            // As a split move's leading pieces, the first half only travels: a stitch there would put the
            // needle down where the design has none, and a colour changes only once.
            encodePiece({half(move.dx), half(move.dy), MoveState::Jump}, move);
        }
        // The last piece gathers what the equal ones lose to rounding, and may need splitting itself.
        while (plan_.longMoves == PassPlan::LongMoves::Split && isLong(move)) {
            const double length = std::sqrt(1.0 * move.dx * move.dx + 1.0 * move.dy * move.dy);
            const int jumps = static_cast<int>(length / input_.maxStitchLen);
            const StitchMove jump = {move.dx / (jumps + 1), move.dy / (jumps + 1), MoveState::Jump};
            for (int i = 0; i < jumps; ++i)
                encodePiece(jump, move);
        }
    }

    void encodePiece(StitchMove piece, StitchMove& rest) {
        piece.startsColour = std::exchange(rest.startsColour, false);
        rest.dx -= piece.dx;
        rest.dy -= piece.dy;
        encode(piece);
        countReadStep();
    }

    [[gnu::always_inline]] void encode(const StitchMove& move) {
        state_.plot = {state_.plot.x + move.dx, state_.plot.y - move.dy};
        visited_.include(state_.plot);
        ++state_.moveCount;
        encoder_.write(move, state_);
    }

    /// Works the state's extents out, and refuses a design whose positions need more than 16 bits.
    [[gnu::cold]] void settleExtents() {
        if (state_.moveCount == 0)
            return;
        for (const Point corner :
             {Point{visited_.left, visited_.top}, Point{visited_.right, visited_.bottom}}) {
            requireFit(std::in_range<std::int16_t>(corner.x) && std::in_range<std::int16_t>(corner.y),
                       "the design goes too far from its start point");
            state_.plotExtents.include(corner);
            state_.travelExtents.include({corner.x - state_.start.x, corner.y - state_.start.y});
        }
    }

    const PassInput& input_;
    TheEncoder& encoder_;
    PassPlan plan_;
    int nextReport_ = kStepsBetweenReports;
    ConversionState state_;
    Extents visited_ = {.left = INT32_MAX, .top = INT32_MAX, .right = INT32_MIN, .bottom = INT32_MIN};
};

/// A format's entry. `kVariant` goes to both constructors, for formats that differ only in a detail.
template <typename TheDecoder, typename TheEncoder, auto... kVariant>
constexpr Codec codecOf() {
    return {.makeDecoder = [](const Source& source) -> std::unique_ptr<Decoder> {
                return std::make_unique<TheDecoder>(source, kVariant...);
            },
            .makeEncoder = [](const Destination& destination) -> std::unique_ptr<Encoder> {
                return std::make_unique<TheEncoder>(destination, kVariant...);
            },
            .readAhead = readAhead<TheDecoder>,
            .runPass =
                [](Encoder& encoder, const PassInput& input) {
                    return Pass(static_cast<TheEncoder&>(encoder), input).run();
                }};
}

}  // namespace zandor::stitchdisc
