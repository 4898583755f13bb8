#pragma once

#include <string_view>

#include <QObject>

#include "common/windows/start_progress.h"
#include "platform/ini_file.h"

namespace zandor {

/// A yes-or-no key of the section "Exibir".
struct Switch {
    std::string_view key;
    bool whenMissing;
};

namespace switches {

inline constexpr Switch ExibirPreco{"ExibirPreco", true};
inline constexpr Switch ExibirParte{"ExibirParte", true};
inline constexpr Switch ExibirFaixa{"ExibirFaixa", true};
inline constexpr Switch ExibirTroca{"ExibirTroca", true};
inline constexpr Switch Formato_DST{"Formato_DST", true};
inline constexpr Switch Formato_JEF{"Formato_JEF", true};
inline constexpr Switch Formato_PES{"Formato_PES", true};
inline constexpr Switch Formato_EXP{"Formato_EXP", true};
inline constexpr Switch FMiniatura{"FMiniatura", true};
inline constexpr Switch Dispositivo_DiscoRigido{"Dispositivo_DiscoRigido", false};
inline constexpr Switch Dispositivo_Rede{"Dispositivo_Rede", false};

}  // namespace switches

/// The viewer's "Config.ini". A write reaches the file at once, and throws FileError when it cannot.
class ViewerConfig : public QObject {
    Q_OBJECT

public:
    /// Writes the starting values when the file is missing. Where that fails the defaults hold. `say`
    /// hears of each step of that.
    ViewerConfig(const Path& userDataDir, const StartProgress& say);

    /// Whether the file was missing at this start.
    bool isFirstStart() const { return firstStart_; }

    bool isOn(Switch which) const;
    void set(Switch which, bool on);

    /// The masks of the listed design types, such as "*.dst;*.jef;*.pes".
    QString FileFilter() const;

    /// The page of the browsing tabs that the viewer starts on.
    int TabIndex() const;

    /// The program that opens designs with `extension` (".DST"); nothing when the key is missing.
    std::optional<QString> editorFor(std::string_view extension) const;
    void setEditorFor(std::string_view extension, const QString& program);

    int StyleIndex() const;
    void setStyle(int index, const QString& name);

signals:
    void switchChanged();

private:
    void writeStartingValues(const StartProgress& say);
    void adoptDefaultEditor();

    bool firstStart_;
    platform::IniFile ConfigIni;
};

}  // namespace zandor
