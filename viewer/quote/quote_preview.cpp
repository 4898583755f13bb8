#include "viewer/quote/quote_preview.h"

#include <algorithm>

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include "common/windows/messages.h"
#include "common/windows/save_prompt.h"
#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "viewer/art/icons.h"
#include "viewer/picture/design_picture.h"

namespace zandor {
namespace {

constexpr QSize kStartingSize(900, 1000);
constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.1;
constexpr double kMostZoom = 8;

void zoomBy(QPrintPreviewWidget& view, double factor) {
    view.setZoomFactor(std::clamp(view.zoomFactor() * factor, kLeastZoom, kMostZoom));
}

}  // namespace

QuotePreview::QuotePreview(QuotePage page, QWidget* parent)
    : QDialog(parent), RepEmb1(std::move(page)), zoom_(named<QLabel>("LabelZoom")) {
    setObjectName("QuotePreview");
    setWindowTitle("Visualizar impressão");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(kStartingSize.boundedTo(screen()->availableSize() * 0.92));

    printer_.setDocName(RepEmb1.tEmb1.Arquivo);
    printer_.setPageLayout(QuotePage::usualPaper());
    view_ = new QPrintPreviewWidget(&printer_);
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* paper) { RepEmb1.paint(*paper); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &QuotePreview::showZoom);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(newToolBar());
    column->addWidget(view_, 1);
}

QuotePreview::~QuotePreview() {
    delete view_;  // before the printer that it draws from
}

QToolBar* QuotePreview::newToolBar() {
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize({20, 20});
    const auto add = [this, bar](const char* name, const char* caption, const char* icon,
                                 const QKeySequence& key, auto work) {
        QAction* command = newAction(this, name, caption, icon);
        command->setShortcut(key);
        connect(command, &QAction::triggered, this, guarded(this, [this, work] {
                    work();
                    showZoom();
                }));
        bar->addAction(command);
        return command;
    };

    add("acImprimir", "Imprimir", "print", QKeySequence::Print, [this] { print(); });
    add("acExportarPDF", "Exportar PDF", "save", QKeySequence::Save, [this] { exportPdf(); });
    add("acConfigurarPagina", "Configurar página", "settings", {}, [this] { setUpPage(); });
    bar->addSeparator();
    // A low priority leaves only the icon.
    add("acReduzir", "Reduzir", "zoom_out", QKeySequence::ZoomOut, [this] {
        zoomBy(*view_, 1 / kZoomStep);
    })->setPriority(QAction::LowPriority);
    zoom_->setAlignment(Qt::AlignCenter);
    zoom_->setMinimumWidth(fontMetrics().horizontalAdvance("8000%"));
    bar->addWidget(zoom_);
    add("acAmpliar", "Ampliar", "zoom_in", QKeySequence::ZoomIn, [this] {
        zoomBy(*view_, kZoomStep);
    })->setPriority(QAction::LowPriority);
    add("acPaginaInteira", "Página inteira", "", {}, [this] { view_->fitInView(); });
    add("acLargura", "Largura da página", "", {}, [this] { view_->fitToWidth(); });
    bar->addSeparator();
    add("acFechar", "Fechar", "close", {}, [this] { reject(); });
    return bar;
}

void QuotePreview::print() {
    QPrintDialog dialog(&printer_, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != Accepted)
        return;
    view_->updatePreview();  // the dialog can change the paper too
    if (!RepEmb1.paint(printer_) || printer_.printerState() == QPrinter::Error)
        throw PictureError("Não foi possível imprimir.");
}

void QuotePreview::exportPdf() {
    const Path documents = toPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const Path folder = platform::folderExists(documents) ? documents : documents.parent_path();
    if (const auto file = askWhereToSave(this, folder / "tarvo.pdf", {"PDF (*.pdf)", "*.pdf"}))
        platform::replaceFile(*file, asBytes(RepEmb1.pdf(printer_.pageLayout()).toStdString()));
}

void QuotePreview::setUpPage() {
    if (QPageSetupDialog(&printer_, this).exec() == Accepted)
        view_->updatePreview();
}

void QuotePreview::showZoom() {
    zoom_->setText(QString::number(qRound(view_->zoomFactor() * 100)) + '%');
}

}  // namespace zandor
