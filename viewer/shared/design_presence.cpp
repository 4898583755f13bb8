#include "viewer/shared/design_presence.h"

#include "common/constants.h"
#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_folder.h"

namespace zandor {

void sayDesignIsMissing(QWidget* owner, const Path& design) {
    showError(owner, errorCaption(),
              "O arquivo não foi encontrado:" + QString(UnitConst::kLineBreak) + shownPath(design));
}

bool selectedDesignIsThere(const ViewerContext& context, QWidget* owner) {
    const Path design = context.design.FileName();
    if (platform::fileExists(design))
        return true;
    sayDesignIsMissing(owner, design);
    context.design.SetFileName({});
    context.folder.listAgain();
    return false;
}

}  // namespace zandor
