#include "viewer/colours/ground_choosers.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>

#include "common/controls/panels.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "viewer/art/icons.h"
#include "viewer/colours/screen_colour.h"
#include "viewer/colours/swatches.h"

namespace zandor {
namespace {

constexpr int kSwatches = 64;

constexpr std::pair<const char*, Qt::GlobalColor> kBasicColours[] = {
    {"Branco", Qt::white},      {"Prata", Qt::lightGray},
    {"Cinza", Qt::darkGray},    {"Preto", Qt::black},
    {"Vermelho", Qt::red},      {"Bordô", Qt::darkRed},
    {"Amarelo", Qt::yellow},    {"Oliva", Qt::darkYellow},
    {"Verde-limão", Qt::green}, {"Verde", Qt::darkGreen},
    {"Ciano", Qt::cyan},        {"Azul-petróleo", Qt::darkCyan},
    {"Azul", Qt::blue},         {"Azul-marinho", Qt::darkBlue},
    {"Fúcsia", Qt::magenta},    {"Roxo", Qt::darkMagenta}};

QIcon sampleOf(const QColor& colour) {
    QPixmap sample(32, 32);
    sample.fill(Qt::darkGray);
    QPainter(&sample).fillRect(sample.rect().adjusted(2, 2, -2, -2), colour);
    return sample;
}

template <class Ask>
QAction* askingWith(QAction* command, const QDialog& chooser, Ask ask, GroundSetter apply) {
    QObject::connect(command, &QAction::triggered, &chooser,
                     guarded(chooser.parentWidget(), [ask, apply = std::move(apply)] {
                         if (const std::optional<QColor> colour = ask())
                             apply(*colour);
                     }));
    return command;
}

}  // namespace

TFormCaixaCorRGB::TFormCaixaCorRGB(const Common& folders, QWidget* parent)
    : QDialog(parent), folders_(folders), PanelCaixaColor(named<TtsPanel>("PanelCaixaColor")) {
    setObjectName("FormCaixaCorRGB");
    setWindowTitle("Definir cor da base");
    PanelCaixaColor->SetBevelOuter(bvNone);
    PanelCaixaColor->SetBorderColor(Qt::blue);
    PanelCaixaColor->setFixedSize(swatchBoxSize(kSwatches));

    (new QVBoxLayout(this))->addWidget(PanelCaixaColor);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<QColor> TFormCaixaCorRGB::ChooseBaseColour() {
    FillPaletteSwatches();
    return exec() == Accepted ? std::optional(chosen_) : std::nullopt;
}

void TFormCaixaCorRGB::FillPaletteSwatches() {
    LoadPaletteSwatches(*PanelCaixaColor, folders_, kSwatches, [this](Rgb colour) {
        chosen_ = toColour(colour);
        accept();
    });
}

TfColorBack::TfColorBack(QWidget* parent) : QDialog(parent), CB(named<QComboBox>("CB")) {
    setObjectName("fColorBack");
    setWindowTitle("fColorBack");
    CB->setMinimumWidth(180);

    auto* ok = new QPushButton("OK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addWidget(CB);
    row->addWidget(ok);
}

std::optional<QColor> TfColorBack::chooseBackColour() {
    if (CB->count() == 0) {
        for (const auto& [name, colour] : kBasicColours)
            CB->addItem(sampleOf(colour), name, QColor(colour));
    }
    return exec() == Accepted ? std::optional(CB->currentData().value<QColor>()) : std::nullopt;
}

QAction* newBaseColourCommand(TFormCaixaCorRGB& chooser, GroundSetter apply) {
    const auto ask = [&chooser] { return chooser.ChooseBaseColour(); };
    QAction* command = newAction(&chooser, "Definircordabase1", "Definir cor da base", "palette");
    return askingWith(command, chooser, ask, std::move(apply));
}

QAction* newBackColourCommand(TfColorBack& chooser, GroundSetter apply) {
    const auto ask = [&chooser] { return chooser.chooseBackColour(); };
    QAction* command = newAction(&chooser, "Cordofundo1", "Cor do fundo", "back_colour");
    return askingWith(command, chooser, ask, std::move(apply));
}

}  // namespace zandor
