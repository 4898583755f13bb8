#include "viewer/picture/design_picture.h"

#include <QBuffer>

#include "platform/desktop/qt_text.h"
#include "thumbnail/host/emb_thumbnail.h"
#include "viewer/model/current_design.h"
#include "viewer/model/design_scale.h"

namespace zandor {

DesignPicture RenderDesignPicture(const ViewerContext& context, QSize box) {
    const CurrentDesign& design = context.design;
    TEmbThumbnail control(context.thumbnails);
    if (!design.facts() || control.LoadDesign(toText(design.FileName())) != _DStitchThumb::kLoaded)
        throw PictureError("Não foi possível ler o bordado " + design.FileName().string());

    const auto [scale, pixels] = scaleToFit(*design.facts(), box);
    control.resize(pixels);
    return {control.Picture(), scale};
}

void SavePictureAsJpeg(const QImage& picture, const Path& file) {
    QBuffer jpeg;
    if (!picture.save(&jpeg, "JPEG"))
        throw PictureError("Não foi possível criar a imagem " + file.string());
    platform::replaceFile(file, asBytes(jpeg.data().toStdString()));
}

}  // namespace zandor
