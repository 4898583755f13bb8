#pragma once

#include <QPageLayout>

#include "viewer/picture/design_sheet.h"

class QPagedPaintDevice;

namespace zandor {

class DataSet;

/// What the page says of the shop.
struct Letterhead {
    QString name;
    QString telephone;
    QString email;
    QString mobile;
    QString address;
};

Letterhead letterheadOf(DataSet& Emitente_);

/// A quote: one page with the design at about its real size, its figures and its price.
struct QuotePage {
    Letterhead shop;
    DesignSheet tEmb1;  ///< in millimetres

    /// Letter paper with margins of 10 mm.
    static QPageLayout usualPaper();

    /// Fills the device's page, whatever its paper. False when the device takes no painting.
    bool paint(QPagedPaintDevice& device) const;

    /// The content of a PDF file. Throws PictureError.
    QByteArray pdf(const QPageLayout& paper) const;
};

}  // namespace zandor
