#pragma once

#include <functional>
#include <optional>

#include <QDialog>

class QComboBox;

// The two ways of choosing the colour on which the design is shown.
namespace zandor {

struct Common;
class TtsPanel;

/// The palette's threads as swatches; a click on one is the answer.
class TFormCaixaCorRGB : public QDialog {
public:
    TFormCaixaCorRGB(const Common& folders, QWidget* parent);

    std::optional<QColor> ChooseBaseColour();

private:
    void FillPaletteSwatches();

    const Common& folders_;
    TtsPanel* PanelCaixaColor;
    QColor chosen_;
};

/// A list of the sixteen basic colours.
class TfColorBack : public QDialog {
public:
    explicit TfColorBack(QWidget* parent);

    std::optional<QColor> chooseBackColour();

private:
    QComboBox* CB;
};

using GroundSetter = std::function<void(const QColor&)>;

/// "Definir cor da base" and "Cor do fundo": each asks for a colour, and hands it to `apply`.
QAction* newBaseColourCommand(TFormCaixaCorRGB& chooser, GroundSetter apply);
QAction* newBackColourCommand(TfColorBack& chooser, GroundSetter apply);

}  // namespace zandor
