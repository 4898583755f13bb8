#include "viewer/startup/splash.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPainter>

#include "common/controls/label.h"
#include "common/windows/widgets.h"
#include "viewer/art/icons.h"

namespace zandor {
namespace {

constexpr QColor kInk(0x33, 0x2B, 0x2E);  // the picture is light in any theme

}  // namespace

TFormSplash::TFormSplash(const QString& version)
    : QWidget(nullptr, Qt::SplashScreen), LabelMsg(named<QLabel>("LabelMsg", "Iniciando sistema")) {
    setObjectName("FormSplash");
    setFixedSize(401, 301);
    picture_ = viewerIcon("splash").pixmap(size(), devicePixelRatio());
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, kInk);
    setPalette(colours);

    auto* heading = new QLabel("Carregando sistema, aguarde por favor!");
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    LabelMsg->setAlignment(Qt::AlignHCenter);
    auto* Label_Build = named<Ttslabel>("Label_Build", version);
    Label_Build->SetTextStyle(tsNone);
    Label_Build->SetFlyOverColor(kInk);

    auto* build = new QHBoxLayout;
    build->addStretch();
    build->addWidget(new QLabel("Build"));
    build->addWidget(Label_Build);
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(heading, 0, Qt::AlignHCenter);
    column->addWidget(LabelMsg);
    column->addLayout(build);

    centreOn(*this, nullptr);
    show();
}

void TFormSplash::say(const QString& step) {
    LabelMsg->setText(step);
    emit messageChanged(step);
    // The window can be painted only once the window system has answered its showing.
    if (isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
}

void TFormSplash::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawPixmap(rect(), picture_);
}

}  // namespace zandor
