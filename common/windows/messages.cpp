#include "common/windows/messages.h"

#include <filesystem>
#include <new>

#include <QApplication>
#include <QMessageBox>

#include "common/constants.h"
#include "common/windows/application.h"
#include "common/windows/widgets.h"
#include "platform/files.h"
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

/// The suite's own exceptions carry texts written for the user; the standard library's speak English.
QString messageOf(const std::exception& error) {
    if (const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&error))
        return FileError(file->path1(), static_cast<std::errc>(file->code().value())).what();
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return "Não há memória suficiente para concluir a operação.";
    return QString::fromUtf8(error.what());
}

}  // namespace

void showInformation(QWidget* owner, const QString& caption, const QString& text) {
    showBox(owner, QMessageBox::Information, caption, text);
}

void showError(QWidget* owner, const QString& caption, const QString& text) {
    showBox(owner, QMessageBox::Critical, caption, text);
}

QString errorCaption() {
    const auto* application = dynamic_cast<const Application*>(QCoreApplication::instance());
    return application != nullptr && !application->errorCaption().isEmpty() ? application->errorCaption()
                                                                            : QApplication::applicationName();
}

void showMessage(QWidget* owner, const QString& text) {
    showBox(owner, QMessageBox::NoIcon, errorCaption(), text);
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
    showError(owner, errorCaption(), messageOf(error));
}

void showExceptionBox(QWidget* owner, const std::exception& error) {
    showError(owner, "Erro", describeException(error));
}

}  // namespace zandor
