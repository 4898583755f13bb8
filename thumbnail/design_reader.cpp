#include "thumbnail/design_reader.h"

#include <limits>
#include <utility>

#include "thumbnail/formats.h"

namespace zandor::thumbnail {
namespace {

// Far beyond any machine. Past these a file is noise, and a window that shows a control for each
// block would hang on it.
constexpr int kMostBlocks = 1000;
constexpr std::int64_t kLongestReach = 10'000'000;

constexpr std::size_t kShortestRecord = 2;

/// Follows the needle and keeps only its extremes and counts.
class Gauge {
public:
    void stitch(int dx, int dy) {
        jump(dx, dy);
        // A branch is cheaper than four comparisons that always store: few stitches widen the design.
        if (x_ < left_ || x_ > right_ || y_ < top_ || y_ > bottom_) [[unlikely]] {
            left_ = std::min(left_, x_);
            right_ = std::max(right_, x_);
            top_ = std::min(top_, y_);
            bottom_ = std::max(bottom_, y_);
        }
        ++stitches_;
        lastSewingBlock_ = block_;
    }

    void jump(int dx, int dy) {
        x_ += dx;
        y_ += dy;
    }

    void changeColour() { ++block_; }

    int x() const { return static_cast<int>(x_); }
    int y() const { return static_cast<int>(y_); }
    int stitches() const { return stitches_; }
    int block() const { return block_; }
    int left() const { return static_cast<int>(left_); }
    int top() const { return static_cast<int>(top_); }

    std::optional<DesignMeasure> measure() const {
        if (stitches_ == 0 || lastSewingBlock_ >= kMostBlocks ||
            std::max({-left_, right_, -top_, bottom_}) > kLongestReach)
            return std::nullopt;
        return DesignMeasure{static_cast<int>(right_ - left_), static_cast<int>(bottom_ - top_),
                             lastSewingBlock_ + 1, stitches_};
    }

private:
    static constexpr std::int64_t kFar = std::numeric_limits<std::int64_t>::max();

    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    std::int64_t left_ = kFar;
    std::int64_t right_ = -kFar;
    std::int64_t top_ = kFar;
    std::int64_t bottom_ = -kFar;
    int stitches_ = 0;
    int block_ = 0;
    int lastSewingBlock_ = 0;
};

void closeLastRun(SewnDesign& design, int blockIndex, int stitchesSoFar) {
    SewnDesign::Run& run = design.runs.back();
    run.stitches = stitchesSoFar - run.firstStep;
    design.blocks.resize(blockIndex + 1);
    SewnDesign::Block& block = design.blocks.back();
    if (block.runs++ == 0)
        block.firstRun = static_cast<int>(design.runs.size()) - 1;
    block.stitches += run.stitches;
}

/// Measures a design and records its stitches in the same pass.
class Recorder {
public:
    /// `design` has a step for every record that the file could hold.
    explicit Recorder(SewnDesign& design) : design_(design), step_(design.steps.get()) {}

    void stitch(int dx, int dy) {
        gauge_.stitch(dx, dy);
        *step_++ = {static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)};
        if (!std::exchange(sewing_, true)) [[unlikely]] {
            step_[-1] = {};
            design_.runs.push_back({gauge_.x(), gauge_.y(), gauge_.stitches() - 1, 0});
        }
    }

    void jump(int dx, int dy) {
        endRun();
        gauge_.jump(dx, dy);
    }

    void changeColour() {
        endRun();
        gauge_.changeColour();
    }

    void endRun() {
        if (std::exchange(sewing_, false) && gauge_.block() < kMostBlocks)
            closeLastRun(design_, gauge_.block(), gauge_.stitches());
    }

    const Gauge& gauge() const { return gauge_; }

private:
    Gauge gauge_;
    SewnDesign& design_;
    SewnDesign::Step* step_;
    bool sewing_ = false;
};

/// The machine goes in and out by value, which lets the compiler keep it in registers.
template <class Machine>
[[gnu::flatten]] Machine play(Format format, ByteView file, const Machine& fresh) {
    Machine machine = fresh;
    switch (format) {
        case Format::Dst:
            playDst(file, machine);
            break;
        case Format::Pes:
            playPes(file, machine);
            break;
        case Format::Jef:
            playJef(file, machine);
            break;
        case Format::Exp:
            playExp(file, machine);
            break;
    }
    return Machine(machine);
}

Rgb colourOf(Format format, ByteView file, std::size_t block) {
    const auto own = format == Format::Pes   ? pesColour(file, block)
                     : format == Format::Jef ? jefColour(file, block)
                                             : std::nullopt;
    const int defaultPosition = static_cast<int>(block % codecs::brotherThreads().size()) + 1;
    return own.value_or(codecs::brotherThreadAt(defaultPosition)->colour);
}

}  // namespace

std::optional<Format> formatOf(const Path& file) {
    constexpr std::pair<std::string_view, Format> kExtensions[] = {
        {".DST", Format::Dst}, {".PES", Format::Pes}, {".JEF", Format::Jef}, {".EXP", Format::Exp}};
    const std::string extension = platform::upperExtension(file);
    for (const auto& [known, format] : kExtensions) {
        if (extension == known)
            return format;
    }
    return std::nullopt;
}

std::optional<DesignMeasure> measureDesign(Format format, ByteView file) {
    return play(format, file, Gauge()).measure();
}

std::optional<SewnDesign> readDesign(Format format, ByteView file) {
    SewnDesign design;
    design.stepCapacity = file.size() / (format == Format::Dst ? sizeof(codecs::DstRecord) : kShortestRecord);
    design.steps = std::make_unique_for_overwrite<SewnDesign::Step[]>(design.stepCapacity);
    Recorder recorder = play(format, file, Recorder(design));
    recorder.endRun();

    const auto measure = recorder.gauge().measure();
    if (!measure)
        return std::nullopt;
    design.measure = *measure;
    design.left = recorder.gauge().left();
    design.top = recorder.gauge().top();
    for (std::size_t block = 0; block < design.blocks.size(); ++block)
        design.blocks[block].colour = colourOf(format, file, block);
    return design;
}

}  // namespace zandor::thumbnail
