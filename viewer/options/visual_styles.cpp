#include "viewer/options/visual_styles.h"

#include <QApplication>
#include <QPalette>

namespace zandor {
namespace {

struct VisualStyle {
    const char* name;
    QColor window;  ///< not valid for the desktop's own look
    QColor accent;
};

// All are light, since designs are shown on white.
constexpr VisualStyle kStyles[] = {
    {"Linho", {0xF3, 0xEC, 0xDF}, {0xA8, 0x6B, 0x22}},
    {"Rosa", {0xFA, 0xEA, 0xF0}, {0xB3, 0x20, 0x5C}},
    {"Céu", {0xE6, 0xF0, 0xFA}, {0x1F, 0x6F, 0xB5}},
    {"Menta", {0xE7, 0xF4, 0xEC}, {0x1E, 0x7F, 0x58}},
    {"Padrão do sistema"},
};

QPalette paletteOf(const VisualStyle& style) {
    QPalette colours(style.window, style.window);
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Highlight, style.accent);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::PlaceholderText, Qt::gray);
    return colours;
}

}  // namespace

QStringList visualStyleNames() {
    QStringList names;
    for (const VisualStyle& style : kStyles)
        names << style.name;
    return names;
}

void applyVisualStyle(int index) {
    const bool isOwn = index >= 0 && index < std::ssize(kStyles) && kStyles[index].window.isValid();
    // A palette that sets nothing hands the choice back to the desktop.
    QApplication::setPalette(isOwn ? paletteOf(kStyles[index]) : QPalette());
}

}  // namespace zandor
