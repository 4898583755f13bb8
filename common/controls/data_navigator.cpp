#include "common/controls/data_navigator.h"

#include <QBoxLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

#include "common/data/data_set.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"

namespace zandor {
namespace {

constexpr int kGlyphSize = 16;
constexpr QSize kButtonSize{34, 26};
constexpr char kPencil[] = "M2 14l1-4 8-8 3 3-8 8zM9.5 3.5l3 3";

bool hasEarlierRow(const DataSet& dataSet) {
    return dataSet.currentRow() > 0;
}

bool hasLaterRow(const DataSet& dataSet) {
    return dataSet.currentRow() < dataSet.rowCount() - 1;
}

bool isBrowsing(const DataSet& dataSet) {
    return dataSet.state() == DataSet::State::Browsing;
}

bool hasRowToEdit(const DataSet& dataSet) {
    return isBrowsing(dataSet) && !dataSet.isEmpty();
}

bool isEditing(const DataSet& dataSet) {
    return dataSet.isEditing();
}

struct Command {
    const char* name;
    const char* hint;
    void (DataSet::*run)();
    bool (*applies)(const DataSet&);
    const char* glyph;  ///< an SVG path
};

// In the order of DataCommand. A post commits, so it is all that is left to do for "apply updates".
constexpr Command kCommands[] = {
    {"nbFirst", "Primeiro registro", &DataSet::first, hasEarlierRow, "M3.5 3v10M12 3 7 8l5 5"},
    {"nbPrior", "Registro anterior", &DataSet::prior, hasEarlierRow, "M10.5 3l-5 5 5 5"},
    {"nbNext", "Próximo registro", &DataSet::next, hasLaterRow, "M5.5 3l5 5-5 5"},
    {"nbLast", "Último registro", &DataSet::last, hasLaterRow, "M12.5 3v10M4 3l5 5-5 5"},
    {"nbEdit", "Editar registro", &DataSet::edit, hasRowToEdit, kPencil},
    {"nbEditOrAppend", "Editar registro", &DataSet::edit, isBrowsing, kPencil},
    {"nbPost", "Salvar alterações", &DataSet::post, isEditing, "M2 8.5l4 4 8-9"},
    {"nbCancel", "Cancelar alterações", &DataSet::cancel, isEditing, "M3 3l10 10M13 3 3 13"},
    {"nbRefresh", "Atualizar dados", &DataSet::refresh, isBrowsing,
     "M13.3 9.5A5.5 5.5 0 1 1 12.5 5M13.5 1.5v4h-4"},
    {"nbApplyUpdates", "Aplicar alterações", &DataSet::post, isEditing,
     "M8 2v8M4.5 7 8 10.5 11.5 7M2 11v3h12v-3"},
};

const Command& commandOf(DataCommand command) {
    return kCommands[static_cast<int>(command)];
}

QIcon glyphIcon(const char* path, const QWidget& widget) {
    const QString drawing =
        R"(<svg viewBox="0 0 %1 %1"><path d="%2" fill="none" stroke="%3" stroke-width="1.7" )"
        R"(stroke-linecap="round" stroke-linejoin="round"/></svg>)";
    QIcon icon;
    for (const auto& [mode, group] :
         {std::pair{QIcon::Normal, QPalette::Active}, {QIcon::Disabled, QPalette::Disabled}}) {
        const QString colour = widget.palette().color(group, QPalette::ButtonText).name();
        QPixmap picture(QSize(kGlyphSize, kGlyphSize) * widget.devicePixelRatioF());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QSvgRenderer(drawing.arg(kGlyphSize).arg(path, colour).toUtf8()).render(&painter);
        painter.end();
        icon.addPixmap(picture, mode);
    }
    return icon;
}

}  // namespace

void bindCommand(QAbstractButton& button, DataSet& dataSet, DataCommand command) {
    const Command& what = commandOf(command);
    const auto enable = [&button, &dataSet, &what] { button.setEnabled(what.applies(dataSet)); };
    QObject::connect(&dataSet, &DataSet::changed, &button, enable);
    QObject::connect(&button, &QAbstractButton::clicked, &dataSet,
                     guarded(&button, [&dataSet, &what] { (dataSet.*what.run)(); }));
    enable();
}

DataNavigator::DataNavigator(DataSet* dataSet, std::initializer_list<DataCommand> commands) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    for (const DataCommand command : commands) {
        const Command& what = commandOf(command);
        auto* button = named<QToolButton>(what.name);
        button->setIcon(glyphIcon(what.glyph, *this));
        button->setToolTip(what.hint);
        button->setAccessibleName(what.hint);
        button->setMinimumSize(kButtonSize);
        button->setEnabled(false);
        if (dataSet != nullptr)
            bindCommand(*button, *dataSet, command);
        row->addWidget(button);
    }
    row->addStretch();
}

}  // namespace zandor
