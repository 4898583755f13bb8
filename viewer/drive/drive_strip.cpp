#include "viewer/drive/drive_strip.h"

#include <QMenu>

#include "platform/desktop/qt_text.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "viewer/model/context.h"
#include "viewer/shared/file_operations.h"
#include "viewer/shared/thumbnail_cell.h"

namespace zandor {
namespace {

constexpr int kCellSide = 60;
constexpr int kCellPitch = 62;
constexpr QPoint kFirstCell(3, 2);

}  // namespace

DriveStrip::DriveStrip(const ViewerContext& context, QMenu& menu) : context_(context), menu_(menu) {
    setObjectName("ScrollBox1");
    setBackgroundRole(QPalette::Base);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DriveStrip::showDesigns(std::vector<Path> designs) {
    DriveFiles = std::move(designs);
    pick({});
    const int count = static_cast<int>(DriveFiles.size());
    auto* row = new QWidget;
    row->resize(kFirstCell.x() + count * kCellPitch, kFirstCell.y() + kCellPitch);
    for (int index = 0; index < count; ++index)
        addCell(index, *row);
    setWidget(row);
}

void DriveStrip::addCell(int index, QWidget& row) {
    const Path& design = DriveFiles[index];
    auto* cell = new ThumbnailCell(context_.thumbnails, &row, kCellSide);
    cell->setObjectName("PanelMain__" + QString::number(index));
    cell->move(kFirstCell + QPoint(index * kCellPitch, 0));

    TEmbThumbnail* picture = &cell->picture();
    picture->setObjectName("Emb__" + QString::number(index));
    picture->setToolTip("<nobr>" + shownPath(design).toHtmlEscaped() + "</nobr>");
    picture->setContextMenuPolicy(Qt::CustomContextMenu);
    picture->loadInBackground(toText(design));

    connect(picture, &TEmbThumbnail::clicked, this, [this, design] { pick(design); });
    connect(picture, &TEmbThumbnail::doubleClicked, this,
            [this, design] { openInEditor(design, context_.config); });
    connect(picture, &QWidget::customContextMenuRequested, this, [this, picture, design](QPoint place) {
        picture->setFocus();
        pick(design);
        menu_.popup(picture->mapToGlobal(place));
    });
}

void DriveStrip::pick(const Path& design) {
    picked_ = design;
    emit pickChanged();
}

}  // namespace zandor
