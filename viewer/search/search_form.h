#pragma once

#include <vector>

#include <QWidget>

#include "viewer/search/search_query.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zandor {

class FormStorage;

/// The upper part of the search tab, where the user says what to look for and where.
class SearchForm : public QWidget {
    Q_OBJECT

public:
    explicit SearchForm(FormStorage& storage);

    SearchQuery query() const;
    bool keepsEarlierResults() const;

    /// Adds the extension box's text to its list.
    void rememberExtension();

    /// Makes the button read "Parar" or "Procurar".
    void showRunning(bool running);

signals:
    void buttonClicked();
    /// In the name or the extension box.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* newFolderRow();
    QWidget* newTypeGroup();
    void keepIn(FormStorage& storage);
    void chooseFolder();

    Path folder_;
    QLabel* PathPesq;
    QLineEdit* eNome;
    std::vector<QCheckBox*> typeBoxes_;
    QComboBox* cbContainText;
    QCheckBox* chkRecursive;
    QCheckBox* inADD;
    QPushButton* btnProcurar;
};

}  // namespace zandor
