#pragma once

#include <memory>

#include <QFutureWatcher>
#include <QWidget>

#include "thumbnail/stitch_thumb.h"

namespace zandor {

class ThumbnailLibrary;

/// The design-thumbnail control as a widget; _DStitchThumb tells what its members mean. It draws
/// only when it is painted, and keeps that picture until its size, look or design changes.
class TEmbThumbnail : public QWidget {
    Q_OBJECT

public:
    explicit TEmbThumbnail(ThumbnailLibrary& library, QWidget* parent = nullptr);
    ~TEmbThumbnail() override;

    /// Only a note of the widget's own: setting it loads nothing.
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& path) { fileName_ = path; }

    /// Sets FileName and loads that design. 0 means loaded.
    int LoadDesign(const QString& path);

    /// For the cells of a grid: sets FileName and returns at once. The design is read and drawn on
    /// another thread when the widget is painted, so cells out of sight cost nothing. Only the
    /// picture is kept, and the facts read as 0.
    void loadInBackground(const QString& path);

    /// Whether painting would show the finished picture without drawing or waiting. A design that
    /// does not load gives an empty picture, which counts as finished.
    bool isPictureReady() const;

    /// The design drawn at the widget's size, one pixel a point whatever the screen.
    QImage Picture() const;

    int Stitches() const { return control_->Stitches(); }
    int NeedleChanges() const { return control_->NeedleChanges(); }
    int DesignWidth() const { return control_->DesignWidth(); }
    int DesignHeight() const { return control_->DesignHeight(); }

    int ColourNumber() const { return control_->ColourNumber(); }
    void SetColourNumber(int block) { control_->SetColourNumber(block); }
    int Red() const { return control_->Red(); }
    int Green() const { return control_->Green(); }
    int Blue() const { return control_->Blue(); }

    int DrawNeedle() const { return control_->DrawNeedle(); }
    void SetDrawNeedle(int block);
    QColor BackColor() const { return control_->BackColor(); }
    void SetBackColor(const QColor& colour);
    int BorderSize() const { return control_->BorderSize(); }
    void SetBorderSize(int pixels);
    int BorderStyle() const { return control_->BorderStyle(); }
    void SetBorderStyle(int style);
    int DrawMode() const { return control_->DrawMode(); }
    void SetDrawMode(int mode);

signals:
    /// With the left button.
    void clicked();
    void doubleClicked();
    /// A picture drawn in the background has arrived.
    void pictureReady();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize pixelSize() const;
    /// A new instance with this widget's look and no design.
    std::unique_ptr<_DStitchThumb> lookalike() const;
    void outdatePicture();
    void drawInBackground();
    void cancelDrawing();
    void keepPicture(QImage picture);

    ThumbnailLibrary& library_;
    std::unique_ptr<_DStitchThumb> control_;
    QString fileName_;
    std::optional<Path> backgroundFile_;
    QFutureWatcher<QImage>* drawing_ = nullptr;
    QImage picture_;
    bool outdated_ = true;
    bool pressed_ = false;
};

}  // namespace zandor
