#include "quickview/association.h"

#include <QFile>

#include "platform/desktop/desktop_entries.h"
#include "platform/registry.h"

namespace zandor {
namespace {

constexpr platform::MimeType kTypes[] = {platform::kPesMimeType, platform::kDstMimeType};

void writeRegistryKeys(const Path& program) {
    const std::string fileClass = "tsZDV";
    platform::IniFile classes = platform::openRegistry(platform::RegistryRoot::ClassesRoot);
    const auto setDefault = [&classes](std::string_view key, std::string_view value) {
        classes.writeText(key, platform::kDefaultValue, value);
    };
    setDefault(fileClass, kQuickviewTitle);
    setDefault(fileClass + R"(\shell\open\command)", '"' + program.string() + R"(" "%1")");
    setDefault(fileClass + R"(\DefaultIcon)", program.string() + ",0");
    for (const platform::MimeType& type : kTypes)
        setDefault(type.extension, fileClass);
}

void tellDesktop(const Path& program) {
    const platform::DesktopEntry entry = {.id = "zandor-quickview",
                                          .name = kQuickviewTitle,
                                          .program = program,
                                          .icon = "zandor",
                                          .types = {std::begin(kTypes), std::end(kTypes)},
                                          .inMenu = false};  // without a design it has nothing to show
    if (QFile icon(":/zandor.svg"); icon.open(QIODevice::ReadOnly))
        platform::installIcon(entry.icon, asBytes(icon.readAll().toStdString()));
    platform::installMimePackage(entry.id, kTypes, entry.icon);
    platform::installDesktopEntry(entry);
    platform::makeDefaultProgram(entry);
}

}  // namespace

void RegisterFileAssociation(const Path& program) {
    writeRegistryKeys(program);
    tellDesktop(program);
}

}  // namespace zandor
