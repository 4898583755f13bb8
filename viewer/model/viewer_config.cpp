#include "viewer/model/viewer_config.h"

#include <QStringList>

namespace zandor {
namespace {

constexpr std::string_view kFileName = "Config.ini";
constexpr std::string_view kEditors = "AbrirCom";
constexpr std::string_view kDisplay = "Exibir";

constexpr int kExplorerTab = 0;
constexpr int kThumbnailTab = 1;
constexpr int kDefaultStyle = 4;

}  // namespace

ViewerConfig::ViewerConfig(const Path& userDataDir, const StartProgress& say)
    : firstStart_(!platform::fileExists(userDataDir / kFileName)), ConfigIni(userDataDir / kFileName) {
    try {
        firstStart_ ? writeStartingValues(say) : adoptDefaultEditor();
    } catch (const FileError&) {
        // Settings that cannot be stored are no reason to keep the user from the designs.
    }
}

void ViewerConfig::writeStartingValues(const StartProgress& say) {
    // In three writes, so that the splash tells of each: the display switches, the first two design
    // types, and the rest.
    say("Criando arquivo de inicialização do sistema");
    ConfigIni.write(kEditors, {{".PES", ""}, {".DST", ""}, {".JEF", ""}});
    ConfigIni.write(kDisplay,
                    {{"ExibirPreco", "1"}, {"ExibirParte", "1"}, {"ExibirFaixa", "1"}, {"ExibirTroca", "1"}});
    say("Criando arquivo de inicialização do sistema.");
    ConfigIni.write(kDisplay, {{"Formato_DST", "1"}, {"Formato_JEF", "1"}});
    say("Criando arquivo de inicialização do sistema..");
    ConfigIni.write(kDisplay, {{"Formato_PES", "1"},
                               {"Formato_EXP", "0"},
                               {"FMiniatura", "1"},
                               {"TabIndex", "1"},
                               {"Dispositivo_DiscoRigido", "0"},
                               {"Dispositivo_Rede", "0"}});
}

void ViewerConfig::adoptDefaultEditor() {
    const platform::IniFile installation = platform::installationSettings();
    for (const char* key : {"default_editor_1", "default_editor_2"}) {
        if (const std::string editor = installation.text("viewer", key); platform::fileExists(editor))
            return setEditorFor(".PES", QString::fromStdString(editor));
    }
}

bool ViewerConfig::isOn(Switch which) const {
    return ConfigIni.flag(kDisplay, which.key, which.whenMissing);
}

void ViewerConfig::set(Switch which, bool on) {
    if (on == isOn(which))
        return;
    ConfigIni.writeFlag(kDisplay, which.key, on);
    emit switchChanged();
}

QString ViewerConfig::FileFilter() const {
    using namespace switches;
    const std::pair<Switch, const char*> types[] = {
        {Formato_DST, "*.dst"}, {Formato_JEF, "*.jef"}, {Formato_PES, "*.pes"}, {Formato_EXP, "*.exp"}};
    QStringList masks;
    for (const auto& [listed, mask] : types) {
        if (isOn(listed))
            masks << mask;
    }
    return masks.join(';');
}

int ViewerConfig::TabIndex() const {
    return firstStart_ ? kExplorerTab : ConfigIni.integer(kDisplay, "TabIndex", kThumbnailTab);
}

std::optional<QString> ViewerConfig::editorFor(std::string_view extension) const {
    const auto program = ConfigIni.find(kEditors, extension);
    return program ? std::optional(QString::fromStdString(*program)) : std::nullopt;
}

void ViewerConfig::setEditorFor(std::string_view extension, const QString& program) {
    if (program != editorFor(extension).value_or(""))
        ConfigIni.writeText(kEditors, extension, program.toStdString());
}

int ViewerConfig::StyleIndex() const {
    return ConfigIni.integer(kDisplay, "StyleIndex", kDefaultStyle);
}

void ViewerConfig::setStyle(int index, const QString& name) {
    ConfigIni.write(kDisplay, {{"StyleIndex", std::to_string(index)}, {"StyleName", name.toStdString()}});
}

}  // namespace zandor
