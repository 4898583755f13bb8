#include "viewer/colours/swatches.h"

#include <QAbstractButton>
#include <QPainter>

#include "common/controls/panels.h"
#include "common/folders.h"
#include "common/windows/widgets.h"
#include "design/palette.h"
#include "viewer/colours/screen_colour.h"

namespace zandor {
namespace {

constexpr QSize kSwatchSize(27, 25);
constexpr int kSwatchesInARow = 8;
constexpr int kGap = 2;
constexpr int kColumnPitch = kSwatchSize.width() + kGap;
constexpr int kRowPitch = kSwatchSize.height() + kGap;

/// Lies over a swatch. A tool button would hide the colour just when the pointer is on it.
class SwatchButton : public QAbstractButton {
public:
    SwatchButton(QColor ink, QWidget* swatch) : QAbstractButton(swatch), ink_(ink) {
        setAttribute(Qt::WA_Hover);
        resize(kSwatchSize);
    }

private:
    void paintEvent(QPaintEvent* /*event*/) override {
        if (!underMouse() && !hasFocus())
            return;
        QPainter painter(this);
        drawOutlines(painter, rect().adjusted(2, 2, -2, -2), {ink_, ink_}, 1);
    }

    QColor ink_;
};

std::vector<TPaleta> readPalette(const Common& folders) {
    try {
        return decodePaletteFile(platform::readFile(folders.CommonDataDir / kPaletteFileName));
    } catch (const FileError&) {
        return {};
    }
}

QAbstractButton* addSwatch(QWidget& box, int number, const TPaleta& thread) {
    auto* swatch = named<TtsCPanel>("pCor" + QString::number(number), &box);
    swatch->SetColor(toColour(thread.rgb()));
    const QPoint place(kGap + number % kSwatchesInARow * kColumnPitch,
                       kGap + number / kSwatchesInARow * kRowPitch);
    swatch->setGeometry({place, kSwatchSize});

    auto* button = named<SwatchButton>("PLButtonCor" + QString::number(number), inkOn(thread.rgb()), swatch);
    button->setAccessibleName(QString::fromStdString(thread.DescPT));
    swatch->show();
    return button;
}

}  // namespace

QSize swatchBoxSize(int swatches) {
    const int rows = (swatches + kSwatchesInARow - 1) / kSwatchesInARow;
    return {kSwatchesInARow * kColumnPitch + 2 * kGap, rows * kRowPitch + 1};
}

void LoadPaletteSwatches(QWidget& box, const Common& folders, int most,
                         const std::function<void(Rgb)>& picked) {
    if (!box.children().empty())
        return;
    const std::vector<TPaleta> vtRGB = readPalette(folders);
    for (int number = 0; number < most && number < std::ssize(vtRGB); ++number) {
        QObject::connect(addSwatch(box, number, vtRGB[number]), &QAbstractButton::clicked, &box,
                         [picked, colour = vtRGB[number].rgb()] { picked(colour); });
    }
}

}  // namespace zandor
