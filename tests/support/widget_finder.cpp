// A Qt plug-in that tells a test where the widgets of a running program are and what they read, so
// that the test can work the program with the real mouse whatever the fonts and the layout.
//
// A question is one line, "object name <tab> caption", of which either may be empty. The answer is
// "x <tab> y <tab> text", or an empty line when the user could not reach such a thing right now.

#include <optional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGenericPlugin>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QTabBar>

namespace {

bool reads(QString text, const QString& caption) {
    return text.remove('&') == caption;
}

std::optional<QPoint> placeOfItem(QAbstractItemView& view, const QString& caption) {
    const QAbstractItemModel& model = *view.model();
    for (int column = 0; column < model.columnCount(); ++column) {
        const auto items =
            model.match(model.index(0, column), Qt::DisplayRole, caption, 1, Qt::MatchRecursive);
        if (const QRect area = view.visualRect(items.value(0)); !area.isEmpty())
            return view.viewport()->mapTo(&view, area.center());
    }
    return std::nullopt;
}

/// The middle of the widget, or of its tab, menu item, cell or button with that caption.
std::optional<QPoint> placeIn(QWidget& widget, const QString& caption) {
    const auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (caption.isEmpty() || (button != nullptr && reads(button->text(), caption)))
        return widget.rect().center();
    if (const auto* tabs = qobject_cast<QTabBar*>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (reads(tabs->tabText(tab), caption))
                return tabs->tabRect(tab).center();
        }
    }
    if (const auto* menu = qobject_cast<QMenu*>(&widget)) {
        for (QAction* item : menu->actions()) {
            if (item->isVisible() && item->isEnabled() && reads(item->text(), caption))
                return menu->actionGeometry(item).center();
        }
    }
    auto* view = qobject_cast<QAbstractItemView*>(&widget);
    return view != nullptr ? placeOfItem(*view, caption) : std::nullopt;
}

QString answerTo(const QString& name, const QString& caption) {
    // A window becomes active only once the window manager has placed it.
    const QWidget* inFront = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (inFront == nullptr)
        inFront = QApplication::activeWindow();
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != QApplication::activeWindow())
        return {};

    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->window() != inFront || !widget->isVisible() || !widget->isEnabled() ||
            (!name.isEmpty() && widget->objectName() != name))
            continue;
        if (const auto place = placeIn(*widget, caption)) {
            const QPoint onScreen = widget->mapToGlobal(*place);
            return QString("%1\t%2\t%3")
                .arg(onScreen.x())
                .arg(onScreen.y())
                .arg(widget->property("text").toString());
        }
    }
    return {};
}

class WidgetFinder : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "widget_finder.json")

public:
    QObject* create(const QString& /*key*/, const QString& /*options*/) override {
        auto* server = new QLocalServer;
        server->listen(qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + QApplication::applicationName());
        connect(server, &QLocalServer::newConnection, server, [server] {
            QLocalSocket* test = server->nextPendingConnection();
            connect(test, &QLocalSocket::readyRead, test, [test] {
                const QString question = QString::fromUtf8(test->readLine()).chopped(1);
                test->write(answerTo(question.section('\t', 0, 0), question.section('\t', 1)).toUtf8() +
                            '\n');
            });
            connect(test, &QLocalSocket::disconnected, test, &QObject::deleteLater);
        });
        return server;
    }
};

}  // namespace

#include "widget_finder.moc"
