#pragma once

#include <QWidget>

#include "platform/files.h"

class QTimer;

namespace zandor {

struct DesignRecords;
class TtsEmb;

/// The light viewer's one window: a design, and keys that step through its folder.
class TftsEmb : public QWidget {
    Q_OBJECT

public:
    /// `records` must outlive the window.
    explicit TftsEmb(DesignRecords& records);

    /// Lists the design's folder and shows the design. Nothing happens when there is no such file.
    void FormShow(const QString& design);

    const QString& FileName() const { return FFileName; }

    /// The place in the folder's list; -1 while the design shown is not in it.
    int Position() const { return FPosition; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addPopupMenu();
    void FormKeyDown(int key);
    void FillFileList();
    bool IsValidIndex(int index) const;
    void SetFileName(const QString& fileName);
    void SetPosition(int position);
    void tsEmb1DblClick();
    void pmAbriLAClick();
    void TimerSlideTimer();

    TtsEmb* tsEmb1;
    QTimer* TimerSlide;
    Path PathName;
    QStringList FileLista;
    QString FFileName;
    int FPosition = -1;
    int iTime = 0;  ///< ticks since the slide show last stepped
};

}  // namespace zandor
