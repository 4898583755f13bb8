#pragma once

#include <QWidget>

#include "viewer/shared/form_storage.h"

class QLabel;
class QMenu;
class QTableView;

namespace zandor {

class CurrentDesign;
class SearchForm;
class SearchResults;
class TLocalizarEmb;

/// The tab "Pesquisa". The selected result is the current design.
class SearchPane : public QWidget {
    Q_OBJECT

public:
    explicit SearchPane(CurrentDesign& design);

    /// "pmPesquisa", which opens on the results. It is empty at first.
    QMenu& menu() const { return *pmPesquisa; }
    bool hasSelectedRow() const { return !selectedPath().empty(); }

    /// Keeps what the user has asked for until the next run.
    void saveForm() { JvFormStorage1.save(); }

signals:
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setUpList();
    void followSelection();
    Path selectedPath() const;
    void startSearch();
    void endSearch(const QString& summary);

    CurrentDesign& design_;
    FormStorage JvFormStorage1;
    SearchForm* form_;
    SearchResults* results_;
    QTableView* fl;
    QLabel* sbPesquisa;
    QMenu* pmPesquisa;
    TLocalizarEmb* SearchThread = nullptr;
};

}  // namespace zandor
