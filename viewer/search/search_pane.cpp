#include "viewer/search/search_pane.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/shell.h"
#include "platform/registry.h"
#include "viewer/model/current_design.h"
#include "viewer/search/search_form.h"
#include "viewer/search/search_thread.h"

namespace zandor {
namespace {

constexpr char kRegistryKey[] = R"(SOFTWARE\Tarvo Sistem\tsZDL\main)";
constexpr int kRowPadding = 6;

}  // namespace

SearchPane::SearchPane(CurrentDesign& design)
    : design_(design),
      JvFormStorage1(platform::openRegistry(platform::RegistryRoot::CurrentUser), kRegistryKey),
      form_(new SearchForm(JvFormStorage1)),
      results_(new SearchResults(this)),
      fl(named<QTableView>("fl")),
      sbPesquisa(named<QLabel>("sbPesquisa")),
      pmPesquisa(named<QMenu>("pmPesquisa", this)) {
    JvFormStorage1.restore();
    setUpList();
    followSelection();
    sbPesquisa->setTextFormat(Qt::PlainText);
    sbPesquisa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* column = new QVBoxLayout(this);
    column->addWidget(form_);
    column->addWidget(fl, 1);
    column->addWidget(sbPesquisa);

    connect(form_, &SearchForm::enterPressed, this, &SearchPane::startSearch);
    connect(form_, &SearchForm::buttonClicked, this,
            [this] { SearchThread != nullptr ? SearchThread->stop() : startSearch(); });
}

void SearchPane::setUpList() {
    fl->setModel(results_);
    fl->setSelectionBehavior(QAbstractItemView::SelectRows);
    fl->setSelectionMode(QAbstractItemView::SingleSelection);
    fl->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    fl->setTabKeyNavigation(false);
    fl->setWordWrap(false);
    fl->setTextElideMode(Qt::ElideMiddle);
    fl->verticalHeader()->hide();
    fl->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    fl->horizontalHeader()->setHighlightSections(false);
    fl->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < results_->columnCount(); ++column)
        fl->setColumnWidth(column, SearchResults::startingWidth(column, fontMetrics()));

    fl->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fl, &QWidget::customContextMenuRequested, this,
            [this](QPoint place) { pmPesquisa->popup(fl->viewport()->mapToGlobal(place)); });
    connect(fl, &QTableView::doubleClicked, this,
            [this](const QModelIndex& row) { platform::openWithDesktop(results_->pathAt(row.row())); });
}

void SearchPane::followSelection() {
    const auto selectDesign = [this] {
        if (hasSelectedRow())
            design_.SetFileName(selectedPath());
    };
    connect(fl->selectionModel(), &QItemSelectionModel::selectionChanged, this, guarded(this, selectDesign));
    connect(&design_, &CurrentDesign::renamed, results_, &SearchResults::followRename);
    // The menu acts on the current design, so no other row may look selected.
    connect(&design_, &CurrentDesign::FileNameChanged, this, [this] {
        if (selectedPath() != design_.FileName())
            fl->clearSelection();
    });
}

Path SearchPane::selectedPath() const {
    const QItemSelection selection = fl->selectionModel()->selection();
    return selection.isEmpty() ? Path() : results_->pathAt(selection.first().top());
}

void SearchPane::startSearch() {
    if (SearchThread != nullptr)
        SearchThread->stop();
    if (!form_->keepsEarlierResults())
        results_->clear();
    form_->rememberExtension();
    form_->showRunning(true);
    sbPesquisa->clear();

    SearchThread = new TLocalizarEmb(form_->query(), *results_, this);
    connect(SearchThread, &TLocalizarEmb::searching, sbPesquisa, &QLabel::setText);
    connect(SearchThread, &TLocalizarEmb::ended, this, &SearchPane::endSearch);
}

void SearchPane::endSearch(const QString& summary) {
    SearchThread = nullptr;
    form_->showRunning(false);
    sbPesquisa->setText(summary);
}

void SearchPane::showEvent(QShowEvent* /*event*/) {
    emit shownChanged(true);
}

void SearchPane::hideEvent(QHideEvent* /*event*/) {
    emit shownChanged(false);
}

}  // namespace zandor
