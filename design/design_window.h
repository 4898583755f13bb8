#pragma once

#include <QWidget>

namespace zandor {

struct DesignRecords;
class TtsEmb;

/// A tool window around one design view. Another window may borrow the view by adding it to a
/// layout of its own.
class TfV : public QWidget {
    Q_OBJECT

public:
    /// `records` must outlive the view.
    explicit TfV(DesignRecords& records, QWidget* parent = nullptr);

    TtsEmb& tsEmb1() const { return *tsEmb1_; }

    /// Takes the view back from whoever has borrowed it.
    void reclaimView();

    const QString& FName() const { return name_; }
    /// Shows that design and names it in the caption. Throws FileError.
    void SetFName(const QString& name);

private:
    TtsEmb* tsEmb1_;
    QString name_;
};

}  // namespace zandor
