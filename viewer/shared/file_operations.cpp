#include "viewer/shared/file_operations.h"

#include <QScopeGuard>

#include "codecs/rgb_side_file.h"
#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/shell.h"
#include "platform/desktop/trash.h"
#include "platform/side_files.h"
#include "viewer/model/viewer_config.h"

namespace zandor {
namespace {

constexpr char kCaption[] = "Tarvo Zandor Viewer";

QString quotedName(const Path& file) {
    return '"' + shownPath(file.filename()) + '"';
}

bool mayReplace(const Path& file, QWidget* owner) {
    return askYesOrNo(owner, kCaption,
                      "Já existe o arquivo " + quotedName(file) + " em " + shownPath(file.parent_path()) +
                          ".\nDeseja substituí-lo?");
}

std::optional<Path> coloursOf(const Path& design) {
    return platform::findSideFile(design, codecs::kRgbExtension);
}

void copyWithColours(const Path& design, const std::optional<Path>& colours, const Path& target) {
    // The colours take their room on the drive first and their name last: a drive that fills up must
    // not be left with the new design in the old one's colours.
    std::optional<platform::AtomicFile> newColours;
    if (colours) {
        newColours.emplace(platform::sideFilePath(target, codecs::kRgbExtension));
        newColours->write(platform::readFile(*colours));
    }
    platform::copyFile(design, target);
    if (newColours)
        newColours->commit();
}

}  // namespace

TFormMSGCopy::TFormMSGCopy(QWidget* mainWindow) : NoticeWindow(mainWindow, "Copiando arquivo...") {
    setObjectName("FormMSGCopy");
}

void FileOperationCopy(const Path& design, const Path& target, TFormMSGCopy& notice) {
    QWidget* owner = notice.parentWidget();
    if (platform::isSameFile(design, target))
        return showError(owner, kCaption, "O arquivo de origem e o de destino são o mesmo.");
    if (platform::nameIsTaken(target) && !mayReplace(target, owner))
        return;

    const bool isDst = platform::upperExtension(design) == ".DST";
    const std::optional<Path> colours = isDst ? coloursOf(design) : std::nullopt;
    const std::optional<Path> otherColours = isDst && !colours ? coloursOf(target) : std::nullopt;
    const bool discardsColours = otherColours && mayDiscardSideFiles({*otherColours}, owner);

    // Only now, as it would stand in front of the questions.
    notice.showNow();
    const auto closeNotice = qScopeGuard([&notice] { notice.close(); });
    copyWithColours(design, colours, target);
    if (discardsColours)
        platform::moveToTrash(*otherColours);
}

bool FileOperationDelete(const Path& file, QWidget* owner) {
    if (!askYesOrNo(owner, kCaption,
                    "Deseja enviar o arquivo " + quotedName(file) + " de " + shownPath(file.parent_path()) +
                        " para a lixeira?"))
        return false;
    platform::moveToTrash(file);
    return true;
}

bool mayDiscardSideFiles(const std::vector<Path>& sideFiles, QWidget* owner) {
    QStringList names;
    for (const Path& file : sideFiles)
        names << quotedName(file);
    return askYesOrNo(owner, kCaption,
                      "Com este nome já estão guardados dados de outro bordado (cores, preço ou linhas), que "
                      "passariam a valer para este: " +
                          names.join(", ") + ".\nDeseja enviá-los para a lixeira?");
}

void openInEditor(const Path& design, const ViewerConfig& config) {
    const std::string extension = platform::upperExtension(design);
    if (extension != ".DST" && extension != ".PES" && extension != ".JEF")
        return;
    // An absolute path cannot be taken for an option.
    platform::startProgram(toPath(config.editorFor(extension).value_or("")),
                           {toText(std::filesystem::absolute(design))});
}

}  // namespace zandor
