#pragma once

#include <QDialog>

namespace zandor {

class TDME;

/// Shows the shop's business profile and report logo, and changes nothing in them. It owns the logo
/// window, which its button "Logo marca(1)" opens.
class TFUsuario : public QDialog {
    Q_OBJECT

public:
    /// `DME` must outlive the window. The caption takes the profile's name as it is at this moment.
    explicit TFUsuario(TDME& DME, QWidget* parent = nullptr);
};

}  // namespace zandor
