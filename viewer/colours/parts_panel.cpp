#include "viewer/colours/parts_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "viewer/art/icons.h"
#include "viewer/model/current_design.h"

namespace zandor {
namespace {

constexpr int kStartingWidth = 130;
constexpr int kLeastWidth = 110;
constexpr int kMostWidth = 320;
constexpr QPoint kFirstCell(3, 4);
constexpr int kCellMargin = 3;
constexpr int kFontPixels = 11;

/// As wide as the panel less `spare`, and in that proportion of width to height.
constexpr QSize sizeWithin(int panelWidth, int spare, double proportion) {
    const int width = panelWidth - spare;
    return {width, static_cast<int>(width / proportion)};
}

constexpr QSize cellSize(int panelWidth) {
    return sizeWithin(panelWidth, 20, 0.92);
}

constexpr QSize pictureSize(int panelWidth) {
    return sizeWithin(panelWidth, 75, 0.715384615);
}

}  // namespace

class PartsPanel::Cell : public QLabel {
public:
    Cell(int block, ThumbnailLibrary& thumbnails, QWidget* parent)
        : QLabel(parent), picture_(named<TEmbThumbnail>("Parte" + QString::number(block), thumbnails, this)) {
        setObjectName("MainPanel" + QString::number(block));
        setFrameShape(StyledPanel);
        setMargin(kCellMargin);
        setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        picture_->SetDrawNeedle(block + 1);
    }

    void load(const QString& design) {
        picture_->LoadDesign(design);
        setNum(picture_->Stitches());
    }

    void place(const QRect& area, QSize picture) {
        setGeometry(area);
        picture_->setGeometry({{(area.width() - picture.width()) / 2, kCellMargin + 1}, picture});
    }

private:
    TEmbThumbnail* picture_;
};

PartsPanel::PartsPanel(const ViewerContext& context)
    : BlockPane("PanelPartes", context, switches::ExibirParte), sbPartes(named<QScrollArea>("sbPartes")) {
    setMinimumWidth(kLeastWidth);
    setMaximumWidth(kMostWidth);

    auto* sheet = new QWidget;
    QFont counts("Tahoma");
    counts.setPixelSize(kFontPixels);
    counts.setBold(true);
    sheet->setFont(counts);
    // White, so that a picture and the rest of its cell are of one piece.
    QPalette colours;
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    sbPartes->viewport()->setPalette(colours);
    sbPartes->setWidget(sheet);
    sbPartes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(newHeader());
    column->addWidget(sbPartes, 1);
}

QSize PartsPanel::sizeHint() const {
    return {kStartingWidth, minimumSizeHint().height()};
}

QLayout* PartsPanel::newHeader() {
    QToolButton* close = iconButton("btnFecharPartes", "close", "Fechar");
    close->setIconSize({14, 14});
    connect(close, &QToolButton::clicked, this, guarded(this, [this] {
                hide();  // even where the setting cannot be stored
                context().config.set(switches::ExibirParte, false);
            }));

    auto* header = new QHBoxLayout;
    header->setContentsMargins(kFirstCell.x(), 0, 0, 0);
    header->addWidget(new QLabel("Parte"), 1);
    header->addWidget(close);
    return header;
}

void PartsPanel::BuildPartsPanel() {
    keepOneForEachBlock(
        cells_, [this](int block) { return new Cell(block, context().thumbnails, sbPartes->widget()); });
    const QString design = toText(context().design.FileName());
    for (Cell* cell : cells_)
        cell->load(design);
    placeCells();
}

void PartsPanel::placeCells() {
    QRect area(kFirstCell, cellSize(width()));
    for (Cell* cell : cells_) {
        cell->place(area, pictureSize(width()));
        area.translate(0, area.height());
    }
    sbPartes->widget()->resize(area.right() + 1, area.top() + kFirstCell.y());
}

}  // namespace zandor
