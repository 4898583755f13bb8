#pragma once

#include <functional>
#include <vector>

#include <QWidget>

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;

namespace zandor {

struct DesignFigures;
struct DesignRecords;

/// A tool window with the current design's lengths and the thread that it takes.
class TFormEstatistica : public QWidget {
    Q_OBJECT

public:
    /// Reads into `records`, which must outlive it. `currentDesign` answers the path of the design
    /// that the main window shows.
    TFormEstatistica(DesignRecords& records, std::function<QString()> currentDesign,
                     QWidget* parent = nullptr);

private:
    using Measure = std::function<double(const DesignFigures&)>;

    /// One length, shown in centimetres and in metres.
    struct LengthRow {
        QLineEdit* centimetres;
        QLineEdit* metres;
        Measure measure;
    };

    QLayout* makeLengths();
    QWidget* makeThreadGroup(const QString& name, const QString& caption, const QString& suffix,
                             bool trimming);
    QWidget* makeButton(const QString& name, const QString& caption, void (TFormEstatistica::*work)());
    void addLengthRow(QGridLayout& grid, const QString& label, const QString& name, Measure measure);

    void btnLeArquivoClick();
    void Button1Click();
    void Button2Click();
    void ShowDesignStatistics();
    void clearFigures();

    DesignRecords& records_;
    std::function<QString()> currentDesign_;
    QLineEdit* fileName_;
    QLineEdit* stitches_;
    std::vector<LengthRow> lengths_;
    QPlainTextEdit* partList_;
    QPlainTextEdit* recordList_;
    bool otherFormat_ = false;  ///< no reader takes the design named, so the records are another's
};

}  // namespace zandor
