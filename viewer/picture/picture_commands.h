#pragma once

#include "viewer/model/context.h"

class QAction;
class QWidget;

namespace zandor {

/// "Salvar arquivo de imagem": saves the current design's picture as a JPEG file.
QAction* newSavePictureCommand(const ViewerContext& context, QWidget* owner);

/// "Cópiar arquivo de imagem": puts that picture on the clipboard.
QAction* newCopyPictureCommand(const ViewerContext& context, QWidget* owner);

}  // namespace zandor
