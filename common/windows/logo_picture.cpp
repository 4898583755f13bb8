#include "common/windows/logo_picture.h"

#include <QLabel>
#include <QPainter>

#include "common/windows/widgets.h"

namespace zandor {
namespace {

// Places in a bitmap file whose information header has 40 bytes or more.
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kPixelsStartAt = 10;
constexpr std::size_t kInfoSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kPlanesAt = 26;
constexpr std::size_t kDepthAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kPixelBytesAt = 34;
constexpr std::uint32_t kInfoSize = 40;
constexpr std::uint32_t kHeadersSize = kInfoSizeAt + kInfoSize;

constexpr std::uint32_t kRunLength8 = 1;
constexpr std::uint32_t kRunLength4 = 2;

/// Qt's reader takes a file that ends early, and leaves the missing rows as they lay in memory.
bool holdsAllRows(ByteView file, QSize size) {
    if (readLittleEndian<std::uint32_t>(file, kInfoSizeAt) < kInfoSize)
        return readLittleEndian<std::uint32_t>(file, kFileSizeAt) <= file.size();

    const auto compression = readLittleEndian<std::uint32_t>(file, kCompressionAt);
    const std::uint64_t rowBits =
        std::uint64_t{readLittleEndian<std::uint16_t>(file, kDepthAt)} * size.width();
    const std::uint64_t pixelBytes = compression == kRunLength8 || compression == kRunLength4
                                         ? readLittleEndian<std::uint32_t>(file, kPixelBytesAt)
                                         : (rowBits + 31) / 32 * 4 * size.height();
    return readLittleEndian<std::uint32_t>(file, kPixelsStartAt) + pixelBytes <= file.size();
}

QSize fittedSize(std::int64_t width, std::int64_t height) {
    if (width * kLogoSize.height() > height * kLogoSize.width())
        return {kLogoSize.width(), static_cast<int>(height * kLogoSize.width() / width)};
    return {static_cast<int>(width * kLogoSize.height() / height), kLogoSize.height()};
}

}  // namespace

QImage loadBitmap(const Path& file) {
    try {
        const Bytes bytes = platform::readFile(file);
        const QImage picture = QImage::fromData(QByteArrayView(bytes.data(), std::ssize(bytes)), "bmp");
        return asText(bytes).starts_with("BM") && holdsAllRows(bytes, picture.size()) ? picture : QImage();
    } catch (const FileError&) {
        return {};
    }
}

QImage fittedLogo(const QImage& picture) {
    const QSize size = fittedSize(picture.width(), picture.height()).expandedTo({1, 1});
    QImage fitted(size, QImage::Format_RGB32);
    fitted.fill(Qt::white);
    QPainter(&fitted).drawImage(0, 0, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return fitted;
}

Bytes bitmapFileOf(const QImage& picture) {
    Bytes file{'B', 'M'};
    file.resize(kHeadersSize);
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x)
            appendLittleEndian<std::uint32_t>(file, picture.pixel(x, y));
    }
    writeLittleEndian<std::uint32_t>(file, kFileSizeAt, file.size());
    writeLittleEndian<std::uint32_t>(file, kPixelsStartAt, kHeadersSize);
    writeLittleEndian<std::uint32_t>(file, kInfoSizeAt, kInfoSize);
    writeLittleEndian<std::int32_t>(file, kWidthAt, picture.width());
    writeLittleEndian<std::int32_t>(file, kHeightAt, picture.height());
    writeLittleEndian<std::uint16_t>(file, kPlanesAt, 1);
    writeLittleEndian<std::uint16_t>(file, kDepthAt, 32);
    writeLittleEndian<std::uint32_t>(file, kPixelBytesAt, file.size() - kHeadersSize);
    return file;
}

QLabel* newLogoFrame(const QString& name) {
    auto* frame = named<QLabel>(name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    frame->setAlignment(Qt::AlignCenter);
    frame->setFixedSize(kLogoSize.grownBy(frame->contentsMargins()));

    QPalette colours = frame->palette();
    colours.setColor(QPalette::Window, Qt::white);
    frame->setPalette(colours);
    frame->setAutoFillBackground(true);
    return frame;
}

}  // namespace zandor
