#pragma once

#include "common/controls/panels.h"

namespace zandor {

class TEmbThumbnail;
class ThumbnailLibrary;

/// One design in a grid of thumbnails. It is framed in blue while its picture has the focus.
class ThumbnailCell : public TtsPanel {
public:
    static constexpr int kSide = 103;

    ThumbnailCell(ThumbnailLibrary& thumbnails, QWidget* parent, int side = kSide);

    TEmbThumbnail& picture() const { return *picture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void highlight(bool on);

    TEmbThumbnail* picture_;
};

}  // namespace zandor
