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
    /// who could otherwise get the design file by oversight.
    std::optional<MailItems> askItemsFor(const QString& recipients);

private:
    using Item = bool MailItems::*;

    QCheckBox* newBox(const QString& name, const QString& caption, Item item);
    void ResetMailItems();

    std::vector<std::pair<QCheckBox*, Item>> boxes_;
    QString LastRecipient;
};

}  // namespace zandor
