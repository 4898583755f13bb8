#include "viewer/window/status_bar.h"

#include <cmath>

#include <QLabel>

#include "common/windows/widgets.h"
#include "viewer/art/icons.h"

namespace zandor {
namespace {

constexpr int kMarkWidth = 21;
constexpr std::size_t kMarkPanel = 2;
constexpr std::size_t kMailPanel = 3;

}  // namespace

std::array<int, 4> SizeStatusPanels(int width) {
    const int side = static_cast<int>(std::lrint(width * 3 / 10.0));
    return {width - 2 * side - kMarkWidth, side, kMarkWidth, side};
}

MainStatusBar::MainStatusBar() {
    setObjectName("MainStatusBar");
    setFixedHeight(fontMetrics().height() + 8);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = named<QLabel>("StatusPanel" + QString::number(i), this);
        panels_[i]->setTextFormat(Qt::PlainText);
        if (i < kMarkPanel)
            panels_[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    }
    panels_[kMarkPanel]->setAlignment(Qt::AlignCenter);
    panels_[kMarkPanel]->setPixmap(viewerIcon("status").pixmap({16, 16}, devicePixelRatio()));
}

void MainStatusBar::showMailStatus(const QString& text) {
    panels_[kMailPanel]->setText(text);
    // A server's refusal is often longer than the panel.
    panels_[kMailPanel]->setToolTip("<p>" + text.toHtmlEscaped() + "</p>");
}

void MainStatusBar::resizeEvent(QResizeEvent* /*event*/) {
    const auto widths = SizeStatusPanels(width());
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i]->setGeometry(left, 0, widths[i], height());
        left += widths[i];
    }
}

}  // namespace zandor
