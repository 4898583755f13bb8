#include "common/windows/widgets.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QScreen>

namespace zandor {

void setCaption(QWidget& window, const QString& caption) {
    window.setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

QDialogButtonBox* okAndCancelButtons(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

void bringUp(QWidget& window) {
    if (!window.testAttribute(Qt::WA_Moved))
        centreOn(window, window.parentWidget());
    window.show();
    window.raise();
    window.activateWindow();
}

void centreOn(QWidget& window, const QWidget* anchor) {
    const bool showing = anchor != nullptr && anchor->window()->isVisible();
    const QRect area = showing ? anchor->window()->frameGeometry() : window.screen()->availableGeometry();
    window.move(area.center() - window.rect().center());
}

}  // namespace zandor
