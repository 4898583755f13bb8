#pragma once

#include <QColor>
#include <QFlags>
#include <QWidget>

// What the own controls share in painting. A colour property that was never set is kept as an invalid
// colour and follows the palette, so that it changes with the program's style.
namespace zandor {

enum TSide { sdLeft = 1, sdTop = 2, sdRight = 4, sdBottom = 8 };
Q_DECLARE_FLAGS(TSides, TSide)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSides)

inline constexpr TSides kAllSides = sdLeft | sdTop | sdRight | sdBottom;

/// Where the wrapped caption of a panel and the caption of a label are cut.
inline constexpr int kLongestCaption = 255;

struct EdgeColours {
    QColor topLeft;
    QColor bottomRight;
};

/// Draws `count` one-pixel outlines, each inside the last, and answers the area within them. That
/// shrinks on all four sides, drawn or not.
QRect drawOutlines(QPainter& painter, QRect area, const EdgeColours& colours, int count = 1,
                   TSides sides = kAllSides);

inline QColor colourOr(const QColor& chosen, const QColor& fallback) {
    return chosen.isValid() ? chosen : fallback;
}

QColor highlightColour(const QWidget& control);
QColor shadowColour(const QWidget& control);

/// The palette's text colour, which is grey for a disabled control.
QColor fontColour(const QWidget& control);

/// The font colour of a control that was given none of its own.
QColor initialFontColour();

/// The width that `text` needs so that none of it is clipped.
int textWidth(const QWidget& control, const QString& text);

/// Stores a property that shows, and repaints when it is new. Answers whether it was.
template <class Value>
bool storeAndRepaint(QWidget& control, Value& property, const Value& value) {
    if (property == value)
        return false;
    property = value;
    control.update();
    return true;
}

}  // namespace zandor
