#pragma once

#include <QDialog>

namespace zandor {

class TfbDM;

/// The price rows in use, and the hoops of the chosen machine.
QWidget* newPriceGrid(TfbDM& fbDM);
QWidget* newHoopGrid(TfbDM& fbDM);

/// The hoops of the chosen machine, for support staff.
class TfConfDB : public QDialog {
public:
    TfConfDB(TfbDM& fbDM, QWidget* parent);
};

/// The e-mail sender's settings. No command of the viewer opens it: shops edit them in pricesetup.
class TFormConfigEnvioEmail : public QDialog {
public:
    TFormConfigEnvioEmail(TfbDM& fbDM, QWidget* parent);
};

}  // namespace zandor
