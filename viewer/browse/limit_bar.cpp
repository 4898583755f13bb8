#include "viewer/browse/limit_bar.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "common/windows/widgets.h"
#include "viewer/art/icons.h"
#include "viewer/shared/form_storage.h"

namespace zandor {
namespace {

constexpr int kSmallestMm = 10;
constexpr int kLargestMm = 430;
constexpr int kNoBlockLimit = -1;
constexpr int kMostBlocks = 99;
constexpr double kTenthsPerMm = 10;

QSpinBox* newNumber(const QString& name, int lowest, int highest, int value, const QString& hint) {
    auto* edit = named<QSpinBox>(name);
    edit->setRange(lowest, highest);
    edit->setValue(value);
    edit->setToolTip(hint);
    return edit;
}

}  // namespace

LimitBar::LimitBar(FormStorage& storage)
    : chAplicarLimite(named<QCheckBox>("chAplicarLimite", "Aplicar Limite")),
      seLimiteLargura(newNumber("seLimiteLargura", kSmallestMm, kLargestMm, 180, "Largura máxima, em mm")),
      seLimiteAltura(newNumber("seLimiteAltura", kSmallestMm, kLargestMm, 130, "Altura máxima, em mm")),
      cb90g(named<QCheckBox>("cb90g", "90º")),
      seLimiteTroca(newNumber("seLimiteTroca", kNoBlockLimit, kMostBlocks, kNoBlockLimit,
                              "Máximo de trocas de cor (-1 ou 0: sem limite)")) {
    setObjectName("pLimite");
    cb90g->setToolTip("Aceitar bordados que cabem girados em 90º");
    for (QCheckBox* box : {chAplicarLimite, cb90g}) {
        box->setChecked(true);
        storage.keepChecked(*box);
    }
    for (QSpinBox* edit : {seLimiteLargura, seLimiteAltura, seLimiteTroca})
        storage.keepValue(*edit);

    QAction* refresh = newAction(this, "aAtulaizarLiumite", "Atualizar", "refresh");
    connect(refresh, &QAction::triggered, this, &LimitBar::listingWanted);
    connect(cb90g, &QCheckBox::clicked, this, &LimitBar::listingWanted);
    auto* button = named<QToolButton>("btnAtualizarLimite");
    button->setDefaultAction(refresh);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    arrange(button);
}

std::optional<DesignLimits> LimitBar::limits() const {
    if (!chAplicarLimite->isChecked())
        return std::nullopt;
    return DesignLimits{{seLimiteLargura->value() * kTenthsPerMm, seLimiteAltura->value() * kTenthsPerMm},
                        cb90g->isChecked(),
                        seLimiteTroca->value()};
}

// A spin box takes in what was typed, and then passes Enter on to its parent.
void LimitBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit listingWanted();
    else
        QWidget::keyPressEvent(event);
}

void LimitBar::arrange(QWidget* refreshButton) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(4);
    row->addWidget(chAplicarLimite);
    row->addWidget(seLimiteLargura);
    row->addWidget(new QLabel("×"));
    row->addWidget(seLimiteAltura);
    row->addWidget(cb90g);
    row->addWidget(new QLabel("Troca:"));
    row->addWidget(seLimiteTroca);
    row->addWidget(refreshButton);
    row->addStretch();
}

}  // namespace zandor
