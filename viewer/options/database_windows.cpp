#include "viewer/options/database_windows.h"

#include <QBoxLayout>
#include <QPushButton>

#include "common/controls/data_grid.h"
#include "common/controls/data_navigator.h"
#include "common/data/local_database.h"
#include "common/windows/sender_form.h"
#include "common/windows/widgets.h"

namespace zandor {

QWidget* newPriceGrid(TfbDM& fbDM) {
    return new DataGrid(
        &fbDM.Precos_base,
        {{"TIPO", 0, true}, {"PRECO_MIL_PONTOS", 82}, {"PRECO_TROCA", 66}, {"PRECO_PARADA", 66}},
        DataGrid::Editing::Automatic);
}

QWidget* newHoopGrid(TfbDM& fbDM) {
    const QColor grey = QPalette().color(QPalette::Window);
    return new DataGrid(&fbDM.Bastidor,
                        {{"BASTIDOR", 0, true, grey},
                         {"LARGURA", 67, true, grey},
                         {"ALTURA", 60, true, grey},
                         {"PONTOS_MINIMO", 110}},
                        DataGrid::Editing::Automatic);
}

TfConfDB::TfConfDB(TfbDM& fbDM, QWidget* parent) : QDialog(parent) {
    setObjectName("fConfDB");
    setWindowTitle("Configurações");
    resize(440, 280);

    using enum DataCommand;
    auto* navigator =
        new DataNavigator(&fbDM.Bastidor, {First, Prior, Next, Last, Post, Cancel, Refresh, ApplyUpdates});
    navigator->setObjectName("DBNavigator1");
    QWidget* grid = newHoopGrid(fbDM);
    grid->setObjectName("DBGridPreco");
    auto* close = named<QPushButton>("btnFechar", "Fechar");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // An edit left open would be posted by the next price, which walks the hoops.
    connect(this, &QDialog::finished, &fbDM.Bastidor, &DataSet::cancel);

    auto* column = new QVBoxLayout(this);
    column->addWidget(navigator);
    column->addWidget(grid);
    column->addWidget(close, 0, Qt::AlignRight);
}

TFormConfigEnvioEmail::TFormConfigEnvioEmail(TfbDM& fbDM, QWidget* parent) : QDialog(parent) {
    setObjectName("FormConfigEnvioEmail");
    (new QVBoxLayout(this))->addWidget(new SenderForm(fbDM));
}

}  // namespace zandor
