#include "stitchdisc/convert/transcode.h"

#include <cmath>
#include <utility>

namespace zandor::stitchdisc {
namespace {

constexpr int kStepsBetweenReports = 1000;
constexpr int kReportsBetweenYields = 16;

/// What the interchange file can count. It also keeps a hostile source from filling the disk.
constexpr int kMostReadSteps = 9'999'999;

/// Tells the host how far the passes over the source have come.
class Progress {
public:
    Progress(const ConversionOptions& options, const ByteReader& source, int passCount)
        : options_(options), source_(source), total_(source.size() * passCount) {
        tell(options_.setProgressMax, total_);
    }

    void report(int pass) {
        tell(options_.setProgressValue, std::min(source_.size() * pass + source_.position(), total_));
        if (++reports_ % kReportsBetweenYields == 1 && options_.yield)
            options_.yield();
    }

private:
    static void tell(const std::function<void(std::int32_t)>& listener, std::uint64_t bytes) {
        if (listener)
            listener(static_cast<std::int32_t>(std::min<std::uint64_t>(bytes, INT32_MAX)));
    }

    const ConversionOptions& options_;
    const ByteReader& source_;
    std::uint64_t total_;
    int reports_ = 0;
};

bool isLong(const StitchMove& move) {
    return std::abs(move.dx) > kLongestMove || std::abs(move.dy) > kLongestMove;
}

/// Takes every move of the source from the decoder to the encoder.
class Pass {
public:
    Pass(Decoder& decoder, Encoder& encoder, int maxStitchLen, std::function<void()> report)
        : decoder_(decoder),
          encoder_(encoder),
          plan_(encoder.begin()),
          maxStitchLen_(maxStitchLen),
          report_(std::move(report)) {
        if (decoder.keepsLongMoves())
            plan_.longMoves = PassPlan::LongMoves::Keep;
        state_.start = state_.plot = plan_.start.value_or(decoder.start());
    }

    ConversionState run() {
        ReadResult result = ReadResult::Move;
        while (result != ReadResult::End && result != ReadResult::EndOfFile) {
            countReadStep();
            StitchMove move;
            result = decoder_.read(move);
            if (result == ReadResult::Move)
                process(move);
            else if (result == ReadResult::StartRecord)
                ++state_.startRecords;
            state_.prevState = result == ReadResult::Move ? move.state : MoveState::Stitch;
        }
        if (state_.moveCount == 0 && result == ReadResult::EndOfFile)
            throw ConversionError(ConversionError::Reason::NotADesign,
                                  "the source ends before its first move");
        settleExtents();
        encoder_.finish(state_);
        return state_;
    }

private:
    void countReadStep() {
        if (++state_.recordCount < nextReport_) [[likely]]
            return;
        nextReport_ += kStepsBetweenReports;
        requireFit(state_.recordCount <= kMostReadSteps, "the design has too many records");
        settleExtents();
        report_();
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

        if (isLong(move))
            shorten(move);
        encode(move);
    }

    /// Encodes the leading pieces of a long move, and leaves its last piece.
    void shorten(StitchMove& move) {
        if (plan_.longMoves == PassPlan::LongMoves::Halve) {
            const auto half = [](int length) { return static_cast<int>(std::lrint(length / 2.0)); };
            // Both halves sew, but a colour changes only once.
            const MoveState state = move.state == MoveState::ColourChange ? MoveState::Jump : move.state;
            encodePiece({half(move.dx), half(move.dy), state}, move);
        }
        // The last piece gathers what the equal ones lose to rounding, and may need splitting itself.
        while (plan_.longMoves == PassPlan::LongMoves::Split && isLong(move)) {
            const double length = std::sqrt(1.0 * move.dx * move.dx + 1.0 * move.dy * move.dy);
            const int jumps = static_cast<int>(length / maxStitchLen_);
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

    void encode(const StitchMove& move) {
        state_.plot = {state_.plot.x + move.dx, state_.plot.y - move.dy};
        visited_.include(state_.plot);
        ++state_.moveCount;
        encoder_.write(move, state_);
    }

    /// Works the state's extents out, and refuses a design whose positions need more than 16 bits.
    void settleExtents() {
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

    Decoder& decoder_;
    Encoder& encoder_;
    PassPlan plan_;
    const int maxStitchLen_;
    const std::function<void()> report_;
    int nextReport_ = kStepsBetweenReports;
    ConversionState state_;
    Extents visited_ = {.left = INT32_MAX, .top = INT32_MAX, .right = INT32_MIN, .bottom = INT32_MIN};
};

int validStitchLength(int length) {
    return length >= 20 && length <= kLongestMove ? length : 40;
}

}  // namespace

Transcoded transcode(const Transcoding& job, const ConversionOptions& options) {
    const Source source = {job.in, job.to.code, job.readSideFile};
    std::unique_ptr<Decoder> decoder = job.from.codec->makeDecoder(source);
    const Destination destination = {
        .out = job.out,
        .source = job.from.code,
        .header = decoder->header(),
        .names = job.names,
        .barudanStartColour = options.BarudanStartColour,
        .sourceColours = [&](int count) { return job.colours ? *job.colours : decoder->colours(count); }};
    const std::unique_ptr<Encoder> encoder = job.to.codec->makeEncoder(destination);

    Progress progress(options, job.in, encoder->passCount());
    ConversionState state;
    for (int pass = 0; pass < encoder->passCount(); ++pass) {
        if (pass > 0)
            decoder = job.from.codec->makeDecoder(source);
        const auto report = [&progress, pass] { progress.report(pass); };
        state = Pass(*decoder, *encoder, validStitchLength(options.MaxStitchLen), report).run();
    }
    job.out.flush();
    return {encoder->sideFile(state.colourNumber), encoder->hoopSize(), destination.header.colours};
}

}  // namespace zandor::stitchdisc
