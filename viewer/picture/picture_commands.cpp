#include "viewer/picture/picture_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "common/windows/messages.h"
#include "common/windows/save_prompt.h"
#include "viewer/art/icons.h"
#include "viewer/model/current_design.h"
#include "viewer/picture/design_picture.h"

namespace zandor {

QAction* newSavePictureCommand(const ViewerContext& context, QWidget* owner) {
    const auto save = [&context, owner] {
        const QImage picture = RenderDesignPicture(context, kPagePictureBox).image;
        const Path proposal = Path(context.design.FileName()).replace_extension(".jpg");
        const FileKind jpeg{"JPEG (*.jpg; *.jpeg; *.jpe; *.jfif)", "*.jpg *.jpeg *.jpe *.jfif"};
        if (const auto file = askWhereToSave(owner, proposal, jpeg))
            SavePictureAsJpeg(picture, *file);
    };
    QAction* command = newAction(owner, "Salvararquivodeimagem1", "Salvar arquivo de imagem", "picture");
    QObject::connect(command, &QAction::triggered, owner, guarded(owner, save));
    return command;
}

QAction* newCopyPictureCommand(const ViewerContext& context, QWidget* owner) {
    const auto copy = [&context] {
        QGuiApplication::clipboard()->setImage(RenderDesignPicture(context, kPagePictureBox).image);
    };
    QAction* command = newAction(owner, "Cpiararquivodeimagem1", "Cópiar arquivo de imagem", "copy");
    QObject::connect(command, &QAction::triggered, owner, guarded(owner, copy));
    return command;
}

}  // namespace zandor
