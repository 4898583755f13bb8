#pragma once

#include <array>

#include <QWidget>

class QLabel;

namespace zandor {

/// The widths of the four panels in a window that is `width` pixels wide.
std::array<int, 4> SizeStatusPanels(int width);

/// The bar at the foot of the main window. Its last panel tells how an e-mail is doing.
class MainStatusBar : public QWidget {
    Q_OBJECT

public:
    MainStatusBar();

    void showMailStatus(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QLabel*, 4> panels_{};
};

}  // namespace zandor
