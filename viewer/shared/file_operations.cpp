#include "viewer/shared/file_operations.h"

#include <QScopeGuard>

#include "codecs/rgb_side_file.h"
#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/shell.h"
#include "platform/desktop/trash.h"
#include "platform/side_files.h"
#include "viewer/model/viewer_config.h"
#include "viewer/shared/design_side_files.h"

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

void copyWithColours(const Path& design, const std::optional<Path>& colours, const Path& target,
                     const std::vector<Path>& replaced) {
    // The colours take their room on the drive first and their name last: a drive that fills up must
    // not be left with the new design in the old one's colours.
    std::optional<platform::AtomicFile> newColours;
    if (colours) {
        newColours.emplace(platform::sideFilePath(target, codecs::kRgbExtension));
        newColours->write(platform::readFile(*colours));
    }
    platform::copyFile(design, target);
    for (const Path& file : replaced)
        platform::moveToTrash(file);
    if (newColours)
        newColours->commit();
}

QString quotedNames(const std::vector<Path>& files) {
    QStringList names;
    for (const Path& file : files)
        names << quotedName(file);
    if (names.size() < 2)
        return names.join("");
    const QString last = names.takeLast();
    return names.join(", ") + " e " + last;
}

/// "o preço e os nomes de linha", and whether a verb that follows it takes the plural.
std::pair<QString, bool> sharedData(const std::vector<SharedSideFile>& shares) {
    QStringList nouns;
    bool plural = shares.size() > 1;
    for (const SharedSideFile& share : shares) {
        if (share.extension == codecs::kRgbExtension) {
            nouns << "as cores";
            plural = true;
        } else if (share.extension == ".tfi") {
            nouns << "o preço";
        } else {
            nouns << "os nomes de linha";
            plural = true;
        }
    }
    const QString last = nouns.takeLast();
    return {nouns.isEmpty() ? last : nouns.join(", ") + " e " + last, plural};
}

QString capitalized(QString text) {
    text[0] = text[0].toUpper();
    return text;
}

/// One sentence for the side files that go one way.
QString sharingSentence(const std::vector<SharedSideFile>& shares, const Path& design,
                        const QString& newcomer) {
    const auto [data, plural] = sharedData(shares);
    const QString namesakes = quotedNames(shares.front().namesakes);
    const QString apply = plural ? " passariam a valer também para " : " passaria a valer também para ";
    switch (shares.front().way) {
        case SharedSideFile::Way::Gives:
            return capitalized(data) + " de " + quotedName(design) + apply + namesakes + ".";
        case SharedSideFile::Way::Takes:
            return capitalized(data) + " de " + namesakes + apply + newcomer + ".";
        case SharedSideFile::Way::Replaces:
            return capitalized(data) + " de " + quotedName(design) + apply + namesakes + ", e " +
                   (plural ? "os que estão guardados iriam" : "o que está guardado iria") +
                   " para a lixeira.";
    }
    return {};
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

    const SideFilePlan plan = planSideFiles(design, target, Carried::DstColours);
    if (!plan.shared.empty() && !mayShareSideFiles(plan, design, target, Arrival::Copy, owner))
        return;
    // The data left under the name by the design that is replaced, or by none, is the user's to keep.
    const bool discardsForeign = !plan.foreign.empty() && mayDiscardSideFiles(plan.foreign, owner);

    // Only now, as it would stand in front of the questions.
    notice.showNow();
    const auto closeNotice = qScopeGuard([&notice] { notice.close(); });
    const bool isDst = platform::upperExtension(design) == ".DST";
    copyWithColours(design, isDst ? coloursOf(design) : std::nullopt, target, plan.replaced);
    if (discardsForeign) {
        for (const Path& file : plan.foreign)
            platform::moveToTrash(file);
    }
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

bool mayShareSideFiles(const SideFilePlan& plan, const Path& design, const Path& target, Arrival arrival,
                       QWidget* owner) {
    const bool renames = arrival == Arrival::Rename;
    const QString subject = renames
                                ? "Renomeado para " + quotedName(target.stem()) + ", " + quotedName(design)
                                : "A cópia " + quotedName(target);
    const QString newcomer = renames ? quotedName(design) : "a cópia";
    QStringList lines{subject + " teria o mesmo nome que " + quotedNames(plan.namesakes()) +
                      ", e bordados de mesmo nome compartilham os dados guardados ao lado deles."};
    // One sentence for each way that data would go, and for each set of designs that it goes to.
    std::vector<SharedSideFile> pending = plan.shared;
    while (!pending.empty()) {
        const SharedSideFile first = pending.front();
        const auto alike = [&first](const SharedSideFile& share) {
            return share.way == first.way && share.namesakes == first.namesakes;
        };
        std::vector<SharedSideFile> group;
        std::ranges::copy_if(pending, std::back_inserter(group), alike);
        std::erase_if(pending, alike);
        lines << sharingSentence(group, design, newcomer);
    }
    lines << "Deseja continuar assim mesmo?";
    return askYesOrNo(owner, kCaption, lines.join('\n'));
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
