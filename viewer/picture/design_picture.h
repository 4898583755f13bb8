#pragma once

#include <stdexcept>

#include <QImage>

#include "platform/files.h"
#include "viewer/model/context.h"

namespace zandor {

/// The boxes that a picture is reduced to fit, in pixels.
inline constexpr QSize kMailPictureBox(438, 282);
inline constexpr QSize kPagePictureBox(705, 800);

/// No picture could be made of the design. Its text is fit to show to the user.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DesignPicture {
    QImage image;
    double scale = 1;  ///< 1 is the design's real size
};

/// The current design, drawn anew at the size that scaleToFit() gives it. Throws PictureError.
DesignPicture RenderDesignPicture(const ViewerContext& context, QSize box);

/// Throws PictureError or FileError, and then an older file stays as it was.
void SavePictureAsJpeg(const QImage& picture, const Path& file);

}  // namespace zandor
