// Brother PES. A file holds the design twice, centred in its hoop, so writing one takes three passes:
// the first measures the design, the second writes the PES section, and the third the PEC section.

#include <cmath>

#include "stitchdisc/formats/colours.h"
#include "stitchdisc/formats/format_table.h"
#include "stitchdisc/formats/pass.h"
#include "stitchdisc/formats/pec_section.h"
#include "stitchdisc/formats/pes_reader.h"
#include "stitchdisc/formats/pes_section.h"
#include "stitchdisc/formats/thumbnail_canvas.h"

namespace zandor::stitchdisc {
namespace {

constexpr int kMostColours = 255;

struct Field {
    int width;
    int height;

    Field turned() const { return {height, width}; }
    bool holds(int designWidth, int designHeight) const {
        return designWidth <= width && designHeight <= height;
    }

    /// With the design's start point in the middle.
    bool holdsCentred(const DesignHeader& design) const {
        return holds(design.width, design.height) && holds(2 * design.reachX, 2 * design.reachY);
    }
};

constexpr Field kSmallField = {1000, 1000};
constexpr Field kMediumField = {1300, 1800};
constexpr Field kLargeField = {1600, 2600};
constexpr Field kLargestField = {2000, 3000};

void requirePesFit(int width, int height) {
    requireFit(kLargestField.holds(width, height) || kLargestField.turned().holds(width, height),
               "the design is larger than the largest PES hoop");
}

PesHoop hoopFor(const DesignHeader& design) {
    if (kSmallField.holdsCentred(design))
        return {PesHoop::Size::Small};
    if (kMediumField.holdsCentred(design))
        return {PesHoop::Size::Medium};
    if (kMediumField.turned().holdsCentred(design))
        return {PesHoop::Size::Medium, true};
    return {PesHoop::Size::Large, design.width > kLargeField.width};
}

/// Only the large hoop's header can say that the design lies across it. In the others it is turned.
bool turnsWholeFile(PesHoop hoop) {
    return hoop.landscape && hoop.hoopCode != PesHoop::Size::Large;
}

Field asPlaced(const DesignHeader& design, PesHoop hoop) {
    const Field field = {design.width, design.height};
    return turnsWholeFile(hoop) ? field.turned() : field;
}

/// How far a design must go along an axis to have its middle at the origin. A half rounds upward.
int centringOffset(int least, int greatest) {
    return static_cast<int>(std::lrint(-(least + greatest) / 2.0 + 0.1));
}

/// Draws the design into the 30 by 30 pixels that its PEC pictures have for it.
class PecThumbnails {
public:
    explicit PecThumbnails(Field design)
        : thumbScale_(static_cast<double>(kSide) / std::max({design.width, design.height, 1})),
          thumbShiftX_(design.width < design.height ? marginBeside(design.width) : Margin()),
          thumbShiftY_(design.width < design.height ? Margin() : marginBeside(design.height)) {}

    void setCorner(Point corner) {
        thumbLeft_ = -corner.x;
        thumbTop_ = -corner.y;
    }

    void draw(Point position) {
        picThumbnail_.DrawThumbnailStep(
            {pixel(position.x + thumbLeft_, thumbShiftX_), pixel(position.y + thumbTop_, thumbShiftY_)});
    }

    /// Keeps what was drawn since the last picture as that colour's, or as the whole design's for 0.
    [[gnu::cold]] void keepAs(std::size_t entry) {
        pictures_.resize(std::max(pictures_.size(), entry + 1));
        pictures_[entry] = picThumbnail_.SampleThumbnail(kPecPictureWidth, kPecPictureHeight,
                                                         ThumbnailCanvas::BitOrder::LeftmostLow);
        picThumbnail_.clear();
    }

    void parkPen() { picThumbnail_.moveTo({32, 34}); }

    std::span<const Bytes> pictures() const { return pictures_; }

private:
    static constexpr int kSide = 30;

    /// In whole pixels, for an even and for an odd pixel: a half rounds to the even neighbour.
    using Margin = std::array<int, 2>;

    Margin marginBeside(int size) const {
        const double exact = static_cast<float>((kSide - size * thumbScale_) / 2);
        return {static_cast<int>(std::lrint(exact)), static_cast<int>(std::lrint(exact + 1)) - 1};
    }

    int pixel(int fromCorner, const Margin& margin) const {
        const int scaled = static_cast<int>(fromCorner * thumbScale_);
        return scaled + margin[scaled & 1];
    }

    double thumbScale_;
    Margin thumbShiftX_;
    Margin thumbShiftY_;
    int thumbLeft_ = 0;
    int thumbTop_ = 0;
    ThumbnailCanvas picThumbnail_{kPecPictureWidth, kPecPictureHeight, {kSide / 2, kSide / 2}};
    std::vector<Bytes> pictures_;
};

class PesEncoder final : public Encoder {
public:
    explicit PesEncoder(const Destination& destination)
        : Encoder(destination),
          hoop_(hoopFor(destination.header)),
          thumbnails_(asPlaced(destination.header, hoop_)) {
        requirePesFit(destination.header.width, destination.header.height);
    }

    int passCount() const override { return 3; }

    PassPlan begin() override {
        const bool turns = pec_ ? hoop_.landscape : turnsWholeFile(hoop_);
        return {.longMoves = PassPlan::LongMoves::Halve,
                .turn = turns ? PassPlan::Turn::Clockwise : PassPlan::Turn::None,
                .shift = centring_};
    }

    void write(const StitchMove& move, const ConversionState& state) override {
        if (pec_) {
            thumbnails_.draw(state.plot);
            pec_->WritePesRecord(move, state);
        } else if (pes_) {
            drawByColour(move, state);
            pes_->WritePesRecord(move, state);
        } else {
            survey(move, state);
        }
    }

    void finish(const ConversionState& state) override {
        if (pec_) {
            thumbnails_.keepAs(0);
            pec_->FinishPecSection(state.plotExtents, thumbnails_.pictures());
        } else if (pes_) {
            thumbnails_.keepAs(drawnColour_);
            thumbnails_.parkPen();
            pes_->FinishPesSection(state.plotExtents);
            pec_.emplace(out_, destination_.names.design, colourIndices_, hasTrim_);
        } else {
            finishSurvey(state);
            pes_.emplace(out_, hoop_, colourIndices_);
        }
    }

    std::string hoopSize() const override {
        if (hoop_.hoopCode == PesHoop::Size::Small)
            return "100x100";
        if (hoop_.hoopCode == PesHoop::Size::Medium)
            return hoop_.landscape ? "130x180" : "180x130";
        const Field field = hoop_.landscape ? kLargeField.turned() : kLargeField;
        if (!field.holds(destination_.header.width, destination_.header.height))
            return "200x300";
        return hoop_.landscape ? "160x260" : "260x160";
    }

private:
    void survey(const StitchMove& move, const ConversionState& state) {
        hasTrim_ |= move.mark == Mark::Trim;
        if (move.state == MoveState::ColourChange) [[unlikely]] {
            colours_.follow(state);
            requireFit(colours_.count() <= kMostColours, "the design has more colours than PES can count");
        }
    }

    void finishSurvey(const ConversionState& state) {
        const Extents& extents = state.plotExtents;
        requirePesFit(extents.width(), extents.height());
        colourIndices_ =
            colours_.pickFrom(ColourIndexString(destination_, BuildPecMachinePalette(), state.colourNumber));
        centring_ = {centringOffset(extents.left, extents.right),
                     centringOffset(extents.top, extents.bottom)};
        thumbnails_.setCorner({extents.left + centring_.x, extents.top + centring_.y});
        // The shift is made before the turn, and these extents were measured after it.
        if (turnsWholeFile(hoop_))
            centring_ = {centring_.y, -centring_.x};
    }

    void drawByColour(const StitchMove& move, const ConversionState& state) {
        thumbnails_.draw(state.plot);
        if (move.state != MoveState::ColourChange)
            return;
        thumbnails_.keepAs(drawnColour_);
        drawnColour_ += state.repeatsColourChange() ? 0 : 1;
    }

    const PesHoop hoop_;
    PecThumbnails thumbnails_;
    std::size_t drawnColour_ = 1;

    // What the first pass finds.
    KeptColours colours_;
    Bytes colourIndices_;
    Point centring_;
    bool hasTrim_ = false;

    // Each exists from its pass on.
    std::optional<PesSectionWriter> pes_;
    std::optional<PecSectionWriter> pec_;
};

}  // namespace

const Codec kPesCodec = codecOf<PesDecoder, PesEncoder>();

}  // namespace zandor::stitchdisc
