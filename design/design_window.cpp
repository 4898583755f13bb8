#include "design/design_window.h"

#include <QVBoxLayout>

#include "design/design_view.h"

namespace zandor {

TfV::TfV(DesignRecords& records, QWidget* parent) : QWidget(parent, Qt::Tool), tsEmb1_(new TtsEmb(records)) {
    setObjectName("fV");
    tsEmb1_->setObjectName("tsEmb1");
    (new QVBoxLayout(this))->setContentsMargins({});
    layout()->addWidget(tsEmb1_);
    resize(516, 454);
}

void TfV::reclaimView() {
    if (tsEmb1_->parentWidget() != this)
        layout()->addWidget(tsEmb1_);
    tsEmb1_->show();
}

void TfV::SetFName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    setWindowTitle("Zandor Viewer [ " + name + " ] ");
    tsEmb1_->SetFileName(name);
}

}  // namespace zandor
