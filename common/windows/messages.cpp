#include "common/windows/messages.h"

#include <QApplication>
#include <QMessageBox>

#include "common/constants.h"
#include "common/windows/widgets.h"
#include "platform/type_name.h"

namespace zandor {
namespace {

int showBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, {}, text, buttons, owner);
    setCaption(box, caption);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

}  // namespace

void showInformation(QWidget* owner, const QString& caption, const QString& text) {
    showBox(owner, QMessageBox::Information, caption, text);
}

void showError(QWidget* owner, const QString& caption, const QString& text) {
    showBox(owner, QMessageBox::Critical, caption, text);
}

void showMessage(QWidget* owner, const QString& text) {
    showBox(owner, QMessageBox::NoIcon, QApplication::applicationName(), text);
}

bool askYesOrNo(QWidget* owner, const QString& caption, const QString& text) {
    return showBox(owner, QMessageBox::Information, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString describeException(const std::exception& error) {
    return "Exceção classe nome " + QString::fromStdString(platform::className(typeid(error))) +
           UnitConst::kLineBreak + " Menssage " + error.what();
}

void showStandardError(QWidget* owner, const std::exception& error) {
    showError(owner, QApplication::applicationName(), error.what());
}

void showExceptionBox(QWidget* owner, const std::exception& error) {
    showError(owner, "Erro", describeException(error));
}

}  // namespace zandor
