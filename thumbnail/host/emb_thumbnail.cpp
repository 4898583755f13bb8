#include "thumbnail/host/emb_thumbnail.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QPromise>

#include "platform/desktop/qt_text.h"
#include "thumbnail/host/thumbnail_library.h"

namespace zandor {

TEmbThumbnail::TEmbThumbnail(ThumbnailLibrary& library, QWidget* parent)
    : QWidget(parent), library_(library), control_(library.create()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TEmbThumbnail::~TEmbThumbnail() {
    cancelDrawing();
}

int TEmbThumbnail::LoadDesign(const QString& path) {
    fileName_ = path;
    backgroundFile_.reset();
    outdatePicture();
    return control_->Load(toPath(path));
}

void TEmbThumbnail::loadInBackground(const QString& path) {
    // The same design's last picture stays until the next one comes, so that a reload does not blink.
    if (backgroundFile_ != toPath(path))
        picture_ = {};
    fileName_ = path;
    backgroundFile_ = toPath(path);
    control_ = lookalike();
    outdatePicture();
}

bool TEmbThumbnail::isPictureReady() const {
    return !outdated_ && picture_.size() == pixelSize();
}

QImage TEmbThumbnail::Picture() const {
    if (!backgroundFile_)
        return control_->Picture(size());
    const auto control = lookalike();
    control->Load(*backgroundFile_);
    return control->Picture(size());
}

void TEmbThumbnail::SetDrawNeedle(int block) {
    control_->SetDrawNeedle(block);
    outdatePicture();
}

void TEmbThumbnail::SetBackColor(const QColor& colour) {
    control_->SetBackColor(colour);
    outdatePicture();
}

void TEmbThumbnail::SetBorderSize(int pixels) {
    control_->SetBorderSize(pixels);
    outdatePicture();
}

void TEmbThumbnail::SetBorderStyle(int style) {
    control_->SetBorderStyle(style);
    outdatePicture();
}

void TEmbThumbnail::SetDrawMode(int mode) {
    control_->SetDrawMode(mode);
    outdatePicture();
}

void TEmbThumbnail::paintEvent(QPaintEvent* /*event*/) {
    if (!isPictureReady()) {
        if (!backgroundFile_)
            keepPicture(control_->Picture(pixelSize(), devicePixelRatioF()));
        else if (drawing_ == nullptr)
            drawInBackground();
    }
    // While the first picture is awaited, the control has no design and gives the bare frame.
    QPainter(this).drawImage(
        rect(), picture_.isNull() ? control_->Picture(pixelSize(), devicePixelRatioF()) : picture_);
}

void TEmbThumbnail::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->setAccepted(pressed_);
}

void TEmbThumbnail::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        event->ignore();
    else if (std::exchange(pressed_, false) && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TEmbThumbnail::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    else
        event->ignore();
}

QSize TEmbThumbnail::pixelSize() const {
    return size() * devicePixelRatioF();
}

std::unique_ptr<_DStitchThumb> TEmbThumbnail::lookalike() const {
    auto control = library_.create();
    control->SetColourNumber(ColourNumber());
    control->SetDrawNeedle(DrawNeedle());
    control->SetBackColor(BackColor());
    control->SetBorderSize(BorderSize());
    control->SetBorderStyle(BorderStyle());
    control->SetDrawMode(DrawMode());
    return control;
}

void TEmbThumbnail::outdatePicture() {
    cancelDrawing();
    outdated_ = true;
    update();
}

void TEmbThumbnail::drawInBackground() {
    const auto promise = std::make_shared<QPromise<QImage>>();
    promise->start();
    drawing_ = new QFutureWatcher<QImage>(this);
    connect(drawing_, &QFutureWatcherBase::finished, this, [this] {
        keepPicture(drawing_->result());
        std::exchange(drawing_, nullptr)->deleteLater();
        update();
        emit pictureReady();
    });
    drawing_->setFuture(promise->future());

    // The job shares nothing with the widget but the promise, so the widget may go at any time.
    library_.workers().start([promise, control = std::shared_ptr(lookalike()), file = *backgroundFile_,
                              pixels = pixelSize(), ratio = devicePixelRatioF()] {
        if (!promise->isCanceled()) {
            control->Load(file);
            promise->addResult(control->Picture(pixels, ratio));
        }
        promise->finish();
    });
}

void TEmbThumbnail::cancelDrawing() {
    if (drawing_ == nullptr)
        return;
    drawing_->cancel();
    delete std::exchange(drawing_, nullptr);
}

void TEmbThumbnail::keepPicture(QImage picture) {
    picture_ = std::move(picture);
    outdated_ = false;
}

}  // namespace zandor
