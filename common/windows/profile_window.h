#pragma once

#include <QDialog>

#include "common/windows/start_progress.h"

class QLineEdit;

namespace zandor {

class DataSet;
class TDME;

/// Shows that field of the profile and follows it, under the field's name. It is never editable: the
/// profile is the installation's, and no window changes it.
QLineEdit* newProfileEdit(DataSet& DSUSERSYS, const char* field, bool upperCase = false);

/// Shows the shop's business profile and report logo, and changes nothing in them. It owns the logo
/// window, which its button "Logo marca(1)" opens.
class TFUsuario : public QDialog {
    Q_OBJECT

public:
    /// `DME` must outlive the window. The caption carries the profile's name.
    /// `say` hears of each window that this one makes for itself.
    explicit TFUsuario(TDME& DME, QWidget* parent = nullptr, const StartProgress& say = {});
};

}  // namespace zandor
