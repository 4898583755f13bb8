#pragma once

#include <QDialog>
#include <QPrinter>

#include "viewer/quote/quote_page.h"

class QLabel;
class QPrintPreviewWidget;
class QToolBar;

namespace zandor {

/// Shows a quote as it will come out, and prints it or exports it as PDF.
class QuotePreview : public QDialog {
public:
    QuotePreview(QuotePage page, QWidget* parent);
    ~QuotePreview() override;

private:
    QToolBar* newToolBar();
    void print();
    void exportPdf();
    void setUpPage();
    void showZoom();

    const QuotePage RepEmb1;
    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewWidget* view_;
    QLabel* zoom_;
};

}  // namespace zandor
