#pragma once

#include <QImage>

#include "platform/files.h"

class QLabel;

namespace zandor {

inline constexpr QSize kLogoSize{420, 130};

/// A null image unless the file is a whole bitmap.
QImage loadBitmap(const Path& file);

/// As large as fits into kLogoSize with the same proportions, and at least one pixel each way.
QImage fittedLogo(const QImage& picture);

/// A bitmap file of 32 bits a pixel, which Qt's own writer does not make.
Bytes bitmapFileOf(const QImage& picture);

/// A white, sunken frame with room for a picture of kLogoSize, which it centres.
QLabel* newLogoFrame(const QString& name);

}  // namespace zandor
