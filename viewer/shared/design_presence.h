#pragma once

#include "platform/files.h"
#include "viewer/model/context.h"

class QWidget;

namespace zandor {

/// "O arquivo não foi encontrado:" and the path, for a design that the user has asked for.
void sayDesignIsMissing(QWidget* owner, const Path& design);

/// For whoever is about to write a side file of the selected design. When another program has
/// removed the design, says so, lets it go as after a delete and answers false: written, the file
/// would wait beside no design for the next one of that name.
bool selectedDesignIsThere(const ViewerContext& context, QWidget* owner);

}  // namespace zandor
