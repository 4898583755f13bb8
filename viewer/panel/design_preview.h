#pragma once

#include <QFrame>

#include "viewer/model/context.h"

class QMenu;
class QToolButton;

namespace zandor {

class TEmbThumbnail;
class TfV;

enum TEmbView { emb2D, emb3D };

/// The panel that shows the current design: flat in `Emb1`, or as thread in the view that it borrows
/// from the 3D window.
class DesignPreview : public QFrame {
    Q_OBJECT

public:
    DesignPreview(const ViewerContext& context, TfV& fV);

    TEmbView EmbView() const;

    /// "btn2D", "btn3D" and "btn3DShow", for the window to place.
    QWidget* viewButtons() const { return viewButtons_; }

    /// The menu that a right click opens while a design shows.
    void setMenu(QMenu& menu);

    /// The ground of the design alone, and of the design with the panel around it.
    void setBackColour(const QColor& colour);
    void setBaseColour(const QColor& colour);

signals:
    void doubleClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showDesign();
    void ApplyEmbView();
    void placeEngineView();
    void ac3DShowExecute();
    void FitDesignView();
    bool readIntoEngine();

    CurrentDesign& design_;
    TfV& fV_;
    TEmbThumbnail* Emb1;
    QWidget* viewButtons_;
    QToolButton* btn2D;
    QToolButton* btn3D;
    QToolButton* btn3DShow;
};

}  // namespace zandor
