#pragma once

#include <string_view>
#include <vector>

#include <QDialog>

#include "viewer/model/context.h"
#include "viewer/model/viewer_config.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zandor {

class TtsCheckBox;

/// Edits "Config.ini", and leads to the profile window and to the suite's other programs.
class TfConfigFileOpen : public QDialog {
    Q_OBJECT

public:
    TfConfigFileOpen(const ViewerContext& context, QWidget* parent);

    /// Shows the dialog and stores what the user confirms; true then. Throws FileError.
    bool Execute();

signals:
    void profileWanted();
    /// By Ctrl+Shift with the left mouse button held and any key, which is for support staff.
    void priceGridWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct EditorField {
        std::string_view extension;
        QLineEdit* edit;
    };
    struct SwitchBox {
        Switch which;
        TtsCheckBox* box;
    };

    QWidget* newGeneralTab();
    QLayout* newEditorFields();
    QLayout* newSwitchGroups();
    QLayout* newButtonRow();
    QWidget* newPriceTab(TfbDM& fbDM);
    QWidget* newStyleTab();
    TtsCheckBox* newSwitchBox(Switch which, const QString& name, const QString& caption);
    QPushButton* newProgramButton(const QString& name, const QString& caption, const Path& program);
    void BtnApplyClick();
    void load();
    void store();

    const Common& folders_;
    ViewerConfig& config_;
    std::vector<EditorField> editors_;
    std::vector<SwitchBox> switches_;
    std::vector<std::pair<QPushButton*, Path>> programButtons_;
    QListWidget* ListBoxLoadedStyles;
};

}  // namespace zandor
