#include "common/data/profile.h"

#include <QBuffer>
#include <QImage>

#include "platform/desktop/qt_text.h"
#include "platform/ini_file.h"

namespace zandor {
namespace {

using enum FieldType;
constexpr bool kRequired = true;
constexpr std::string_view kSection = "profile";

QList<FieldDef> profileFields() {
    return {{"ID", Int32},
            {"NOME", Text, 60, kRequired},
            {"FANTASIA", Text, 45},
            {"CPF_CNPJ", Text, 18, kRequired},
            {"RG_IE", Text, 15},
            {"RESPONSAVEL", Text, 60},
            {"CONTATO", Text, 60},
            {"ENDERECO", Text, 60},
            {"NUMERO", Text, 10},
            {"COMPLEMENTO", Text, 40},
            {"BAIRRO", Text, 40, kRequired},
            {"CIDADE", Text, 40, kRequired},
            {"CEP", Text, 9, kRequired},
            {"UF", Text, 2, kRequired},
            {"TELEFONE", Text, 20},
            {"FAX", Text, 20},
            {"CELULAR", Text, 20},
            {"EMAIL", Text, 120, kRequired},
            {"HOMEPAGE", Text, 120},
            {"RAMOATIVIDADE", Text, 60},
            {"LOGOSISTEMA", Blob},
            {"LOGORELATORIO", Blob},
            {"TEXTONOMEREL", Text, 60}};
}

QList<FieldDef> logoFields() {
    return {{"ID", Int32}, {"IMGLOGO", Blob}, {"ImgRelatorio", Blob}, {"Login", Text, 120}};
}

QByteArray reencodedJpeg(const Path& file) {
    const Bytes content = platform::readFile(file);
    const QImage image = QImage::fromData(QByteArrayView(content.data(), std::ssize(content)), "JPEG");
    QBuffer jpeg;
    if (image.isNull() || !image.save(&jpeg, "JPEG"))
        throw DatabaseError("O arquivo não é uma imagem JPEG válida: " + shownPath(file));
    return jpeg.data();
}

}  // namespace

Account installationAccount() {
    const platform::IniFile source = platform::installationSettings();
    return {source.integer(kSection, "account", 0), QString::fromStdString(source.text(kSection, "login"))};
}

TDME::TDME() : Emitente_("Emitente_", profileFields()), imgSistema("imgSistema", logoFields()) {}

void TDME::AddEmitente() {
    const platform::IniFile source = platform::installationSettings();
    Emitente_.open();
    Emitente_.edit();
    Emitente_.field("ID").set(installationAccount().number);
    for (const char* name : {"NOME", "FANTASIA", "CPF_CNPJ", "ENDERECO", "COMPLEMENTO", "BAIRRO", "CIDADE",
                             "CEP", "UF", "TELEFONE", "CELULAR", "EMAIL"})
        Emitente_.field(name).set(QString::fromStdString(source.text(kSection, name)));
    const int houseNumber = source.integer(kSection, "NUMERO", 0);
    Emitente_.field("NUMERO").set(houseNumber == 0 ? "S/N" : QString::number(houseNumber));
    try {
        Emitente_.post();
    } catch (const DatabaseError& error) {
        throw DatabaseError(
            QString("%1\nCorrija a seção [profile] de %2").arg(error.what(), shownPath(source.path())));
    }
}

void TDME::Grava_Imagem_JPEG(const Path& FileName) {
    const QByteArray jpeg = reencodedJpeg(FileName);
    imgSistema.open();
    while (!imgSistema.isEmpty())
        imgSistema.remove();
    imgSistema.edit();
    imgSistema.field("ImgRelatorio").set(jpeg);
    imgSistema.post();
}

}  // namespace zandor
