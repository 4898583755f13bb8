#pragma once

#include <string>

#include "viewer/picture/design_sheet.h"

namespace zandor {

class DataSet;

/// The name under which the HTML refers to the design's picture.
inline constexpr char MailImageName[] = "Zandor_imagem_do_bordado.jpg";

/// What the user wants in the message, beside the picture and the size.
struct MailItems {
    bool designFile = false;
    bool fileName = true;
    bool price = true;
    bool stitches = false;
    bool changes = false;
    bool colours = true;
};

/// What the message says. Its texts are HTML.
struct MailText {
    QString message;
    MailItems items;
    DesignSheet tEmb1;  ///< in centimetres
    QString MailFilesNote;
    QString MailSignature;
};

/// The shop's name, telephone and address, a line each.
QString signatureOf(DataSet& Emitente_);

/// In ISO-8859-1, with character references for the letters that this lacks.
std::string htmlBody(const MailText& text);

}  // namespace zandor
