#include "thumbnail/stitch_thumb.h"

#include <algorithm>

#include <QPainter>

#include "codecs/rgb_side_file.h"
#include "platform/side_files.h"
#include "thumbnail/design_cache.h"
#include "thumbnail/design_painter.h"
#include "thumbnail/design_reader.h"

namespace zandor {
namespace thumbnail {
namespace {

using Block = SewnDesign::Block;

constexpr std::size_t kCacheBytes = 32 << 20;
constexpr std::uint64_t kLargestFile = 32 << 20;  // ten million stitches and more
constexpr QRgb kFrameColour = qRgb(200, 204, 210);

Bytes readStart(const platform::InputFile& file, std::size_t length) {
    Bytes bytes(length);
    bytes.resize(file.readAt(0, bytes));
    return bytes;
}

Bytes readDesignFile(const Path& path) {
    const platform::InputFile file(path);
    if (file.size() > kLargestFile)
        throw FileError(path, std::errc::file_too_large);
    return readStart(file, file.size());
}

/// The few bytes are read at every load, so that a recoloured design keeps its cached stitches.
void takeSideFileColours(const Path& design, std::span<Block> blocks) {
    const auto sideFile = platform::findSideFile(design, codecs::kRgbExtension);
    if (!sideFile)
        return;
    try {
        const auto colours = codecs::decodeRgbSideFile(
            readStart(platform::InputFile(*sideFile), blocks.size() * sizeof(std::uint32_t)));
        for (std::size_t block = 0; block < colours.size(); ++block)
            blocks[block].colour = colours[block];
    } catch (const FileError&) {
        // The design is still worth showing, in its default colours.
    }
}

/// Paints the background and a frame of that width, which may be 0.
void paintGround(QImage& image, const QColor& colour, int frame) {
    image.fill(frame > 0 ? kFrameColour : colour.rgb());
    if (const QRect inside = image.rect().adjusted(frame, frame, -frame, -frame);
        frame > 0 && inside.isValid())
        QPainter(&image).fillRect(inside, QColor(colour.rgb()));
}

class StitchThumb final : public _DStitchThumb {
public:
    explicit StitchThumb(std::shared_ptr<DesignCache> cache) : cache_(std::move(cache)) {}

    int Load(const Path& file) override;

    int Stitches() const override;
    int NeedleChanges() const override { return design_ ? design_->measure.blocks - 1 : 0; }
    int DesignWidth() const override { return design_ ? design_->measure.width : 0; }
    int DesignHeight() const override { return design_ ? design_->measure.height : 0; }

    int ColourNumber() const override { return colourNumber_; }
    void SetColourNumber(int block) override { colourNumber_ = block; }
    int Red() const override { return chosenColour().red; }
    int Green() const override { return chosenColour().green; }
    int Blue() const override { return chosenColour().blue; }

    int DrawNeedle() const override { return drawNeedle_; }
    void SetDrawNeedle(int block) override { drawNeedle_ = block; }
    QColor BackColor() const override { return backColor_; }
    void SetBackColor(const QColor& colour) override { backColor_ = colour; }
    int BorderSize() const override { return borderSize_; }
    void SetBorderSize(int pixels) override { borderSize_ = pixels; }
    int BorderStyle() const override { return borderStyle_; }
    void SetBorderStyle(int style) override { borderStyle_ = style; }
    int DrawMode() const override { return drawMode_; }
    void SetDrawMode(int mode) override { drawMode_ = mode; }

    QImage Picture(QSize pixels, qreal pixelRatio) const override;
    std::optional<DesignMeasure> measure(const Path& file) const override;

private:
    DesignCache::Design cachedOrRead(const Path& file, Format format) const;
    /// The block of that number alone; empty when there is none.
    std::span<const Block> numberedBlock(int number) const;
    std::span<const Block> drawnBlocks() const;
    Rgb chosenColour() const;

    std::shared_ptr<DesignCache> cache_;
    DesignCache::Design design_;
    std::vector<Block> blocks_;  ///< the design's, in the side file's colours
    QColor backColor_ = Qt::white;
    int colourNumber_ = 1;
    int drawNeedle_ = 0;
    int borderSize_ = 0;
    int borderStyle_ = 0;
    int drawMode_ = 0;
};

int StitchThumb::Load(const Path& file) {
    design_.reset();
    blocks_.clear();
    try {
        const auto format = formatOf(file);
        auto design = format ? cachedOrRead(file, *format) : nullptr;
        if (!design)
            return kNotADesign;
        std::vector<Block> blocks = design->blocks;
        if (takesSideFile(*format))
            takeSideFileColours(file, blocks);
        design_ = std::move(design);
        blocks_ = std::move(blocks);
        return kLoaded;
    } catch (const std::exception&) {
        return kUnreadable;
    }
}

DesignCache::Design StitchThumb::cachedOrRead(const Path& file, Format format) const {
    // The stamp is taken first, so that a file that changes while it is read is read again next time.
    const auto stamp = platform::fileStamp(file);
    if (!stamp)
        throw FileError(file, std::errc::no_such_file_or_directory);
    if (auto cached = cache_->find(file, *stamp))
        return cached;
    auto read = readDesign(format, readDesignFile(file));
    if (!read)
        return nullptr;
    auto design = std::make_shared<const SewnDesign>(std::move(*read));
    cache_->keep(file, *stamp, design);
    return design;
}

int StitchThumb::Stitches() const {
    int stitches = 0;
    for (const Block& block : drawnBlocks())
        stitches += block.stitches;
    return stitches;
}

QImage StitchThumb::Picture(QSize pixels, qreal pixelRatio) const {
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int frame = borderStyle_ != 0 ? std::max(qRound(pixelRatio), 1) : 0;
    paintGround(image, backColor_, frame);
    if (design_) {
        const int margin = frame + qRound(std::clamp(borderSize_, 0, pixels.width()) * pixelRatio);
        paintBlocks(image, image.rect().adjusted(margin, margin, -margin, -margin), *design_, drawnBlocks(),
                    drawMode_ == 0 ? StitchLook::Thread : StitchLook::Lines);
    }
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

std::optional<DesignMeasure> StitchThumb::measure(const Path& file) const {
    try {
        const auto format = formatOf(file);
        return format ? measureDesign(*format, readDesignFile(file)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::span<const Block> StitchThumb::numberedBlock(int number) const {
    if (number < 1 || number > std::ssize(blocks_))
        return {};
    return std::span(blocks_).subspan(number - 1, 1);
}

std::span<const Block> StitchThumb::drawnBlocks() const {
    return drawNeedle_ == 0 ? blocks_ : numberedBlock(drawNeedle_);
}

Rgb StitchThumb::chosenColour() const {
    const auto chosen = numberedBlock(colourNumber_);
    return chosen.empty() ? Rgb() : chosen.front().colour;
}

}  // namespace
}  // namespace thumbnail

_DStitchThumb* createStitchThumb() {
    // Shared, so that an instance still at work when the process ends does not lose its cache.
    static const auto cache = std::make_shared<thumbnail::DesignCache>(thumbnail::kCacheBytes);
    return new thumbnail::StitchThumb(cache);
}

}  // namespace zandor
