#include "platform/desktop/desktop_entries.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include "platform/desktop/qt_text.h"
#include "platform/folders.h"
#include "platform/ini_file.h"

namespace zandor::platform {
namespace {

/// `folder` is empty for a user without a home, and the working folder must not stand in for it.
Path below(const Path& folder, const Path& name) {
    if (folder.empty())
        throw FileError(name, std::errc::no_such_file_or_directory);
    return folder / name;
}

void save(const Path& folder, const std::string& name, ByteView content) {
    makeFolders(folder);
    replaceFile(folder / name, content);
}

/// The desktop reads the indexes that these tools build, not the files themselves.
void rebuildIndex(const QString& tool, const Path& folder) {
    QProcess process;
    process.start(tool, {toText(folder)});
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("Não foi possível executar " + tool.toStdString() + ".");
}

QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

/// So that no value can end its line and start a key of its own.
std::string escapedValue(QString value) {
    return value.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('\r', R"(\r)").toStdString();
}

bool needsQuotes(const Path& program) {
    return toText(program).contains(QRegularExpression(R"([\s"'\\><~|&;$*?#()`])"));
}

/// Without a desktop environment xdg-open takes quotes for part of the name, so a program whose path
/// needs them is started through a link whose path does not.
Path plainWayTo(const DesktopEntry& entry) {
    Path link = below(GetCommonAppDataFolder(), "zandor") / entry.id / entry.program.filename();
    if (!needsQuotes(entry.program) || needsQuotes(link))
        return entry.program;
    makeFolders(link.parent_path());
    removeFile(link);
    std::filesystem::create_symlink(entry.program, link);
    return link;
}

QString commandWord(const Path& program) {
    QString word = toText(program).replace('%', "%%");
    if (!needsQuotes(program))
        return word;
    return '"' + word.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)") + '"';
}

std::string fileNameOf(const DesktopEntry& entry) {
    return entry.id + ".desktop";
}

}  // namespace

void installIcon(std::string_view name, ByteView svg) {
    save(below(GetCommonAppDataFolder(), "icons/hicolor/scalable/apps"), std::string(name) + ".svg", svg);
}

void installMimePackage(std::string_view package, std::span<const MimeType> types, std::string_view icon) {
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("mime-info");
    xml.writeDefaultNamespace("http://www.freedesktop.org/standards/shared-mime-info");
    for (const MimeType& type : types) {
        xml.writeStartElement("mime-type");
        xml.writeAttribute("type", textOf(type.name));
        xml.writeTextElement("comment", textOf(type.description));
        xml.writeEmptyElement("icon");
        xml.writeAttribute("name", textOf(icon));
        xml.writeEmptyElement("glob");
        xml.writeAttribute("pattern", '*' + textOf(type.extension));
        xml.writeEndElement();
    }
    xml.writeEndDocument();

    const Path folder = below(GetCommonAppDataFolder(), "mime");
    save(folder / "packages", std::string(package) + ".xml", asBytes(content.toStdString()));
    rebuildIndex("update-mime-database", folder);
}

void installDesktopEntry(const DesktopEntry& entry) {
    std::string content = "[Desktop Entry]\nType=Application\nCategories=Graphics;Viewer;\n";
    content += "Name=" + escapedValue(textOf(entry.name)) + "\n";
    content += "Icon=" + escapedValue(textOf(entry.icon)) + "\n";
    content +=
        "Exec=" + escapedValue(commandWord(plainWayTo(entry))) + (entry.types.empty() ? "\n" : " %f\n");
    if (!entry.inMenu)
        content += "NoDisplay=true\n";
    if (!entry.types.empty()) {
        content += "MimeType=";
        for (const MimeType& type : entry.types)
            content += std::string(type.name) + ";";
        content += "\n";
    }

    const Path folder = below(GetCommonAppDataFolder(), "applications");
    save(folder, fileNameOf(entry), asBytes(content));
    rebuildIndex("update-desktop-database", folder);
}

void makeDefaultProgram(const DesktopEntry& entry) {
    std::vector<IniFile::Entry> defaults;
    defaults.reserve(entry.types.size());
    for (const MimeType& type : entry.types)
        defaults.push_back({std::string(type.name), fileNameOf(entry)});
    IniFile(below(GetAppDataFolder(), "mimeapps.list")).write("Default Applications", defaults);
}

}  // namespace zandor::platform
