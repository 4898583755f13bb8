#pragma once

#include <QWidget>

namespace zandor {

class TfbDM;

/// Shows and edits the e-mail sender, `EmailConf`. Each edit is named after its field.
class SenderForm : public QWidget {
public:
    explicit SenderForm(TfbDM& fbDM, QWidget* parent = nullptr);
};

}  // namespace zandor
