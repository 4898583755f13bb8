#include "common/association.h"

#include <QFile>

#include "platform/desktop/desktop_entries.h"
#include "platform/registry.h"

namespace zandor {
namespace {

constexpr platform::MimeType kTypes[] = {platform::kPesMimeType, platform::kDstMimeType};
constexpr char kFileClass[] = "tsZDV";

platform::IniFile classesRoot() {
    return platform::openRegistry(platform::RegistryRoot::ClassesRoot);
}

void setDefault(std::string_view key, std::string_view value) {
    classesRoot().writeText(key, platform::kDefaultValue, value);
}

void writeFileClass(const Path& program) {
    const std::string fileClass = kFileClass;
    setDefault(fileClass, kQuickviewTitle);
    setDefault(fileClass + R"(\shell\open\command)", '"' + program.string() + R"(" "%1")");
    setDefault(fileClass + R"(\DefaultIcon)", program.string() + ",0");
}

platform::DesktopEntry desktopEntryOf(const Path& program) {
    return {.id = "zandor-quickview",
            .name = kQuickviewTitle,
            .program = program,
            .icon = "zandor",
            .types = {std::begin(kTypes), std::end(kTypes)},
            .inMenu = false};  // without a design it has nothing to show
}

void tellDesktop(const platform::DesktopEntry& entry) {
    if (QFile icon(":/zandor.svg"); icon.open(QIODevice::ReadOnly))
        platform::installIcon(entry.icon, asBytes(icon.readAll().toStdString()));
    platform::installMimePackage(entry.id, kTypes, entry.icon);
    platform::installDesktopEntry(entry);
    platform::makeDefaultProgram(entry);
}

}  // namespace

void RegisterFileAssociation(const Path& program) {
    writeFileClass(program);
    for (const platform::MimeType& type : kTypes)
        setDefault(type.extension, kFileClass);
    tellDesktop(desktopEntryOf(program));
}

void updateFileAssociation(const Path& program) {
    if (!classesRoot().find(kFileClass, platform::kDefaultValue))
        return;
    writeFileClass(program);
    platform::installDesktopEntry(desktopEntryOf(program));
}

}  // namespace zandor
