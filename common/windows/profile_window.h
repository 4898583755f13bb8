#pragma once

#include <QDialog>

#include "common/windows/start_progress.h"

namespace zandor {

class TDME;

/// Shows the shop's business profile and report logo, and changes nothing in them. It owns the logo
/// window, which its button "Logo marca(1)" opens.
class TFUsuario : public QDialog {
    Q_OBJECT

public:
    /// `DME` must outlive the window. The caption takes the profile's name as it is at this moment.
    /// `say` hears of each window that this one makes for itself.
    explicit TFUsuario(TDME& DME, QWidget* parent = nullptr, const StartProgress& say = {});
};

}  // namespace zandor
