#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QDialog>

#include "viewer/mail/mail_html.h"

class QCheckBox;

namespace zandor {

/// Asks what goes into an e-mail.
class TFormChMail : public QDialog {
public:
    explicit TFormChMail(QWidget* parent);

    /// Nothing when the user cancels. The choices made for one recipient are not offered for the next,
    /// who could otherwise get the design file by oversight. While prices are switched off, "Preço"
    /// stands unticked and disabled, and the choice made for it before waits for them.
    std::optional<MailItems> askItemsFor(const QString& recipients, bool pricesShown);

private:
    using Item = bool MailItems::*;

    QCheckBox* newBox(const QString& name, const QString& caption, Item item);
    void ResetMailItems() { choices_ = {}; }

    std::vector<std::pair<QCheckBox*, Item>> boxes_;
    QCheckBox* chPreco = nullptr;
    MailItems choices_;  ///< the last that the user made for LastRecipient
    QString LastRecipient;
};

}  // namespace zandor
