#pragma once

#include <optional>

#include <QImage>
#include <QString>

#include "viewer/model/context.h"

namespace zandor {

/// Each is worth its length in tenths of a millimetre.
enum class LengthUnit { Millimetres = 10, Centimetres = 100 };

/// What a customer is told of a design, in a quote or an e-mail.
struct DesignSheet {
    static constexpr int kArquivoSize = 60;
    static constexpr int kClienteSize = 20;

    QString Arquivo;  ///< the file's name
    QImage IMG;
    int Pontos = 0;
    int Troca = 0;  ///< colour blocks
    double Largura = 0;
    double Altura = 0;
    double Scale = 1;  ///< of IMG
    QString Cliente;
    std::optional<double> Preco;  ///< as the panel shows it: none while it shows none
    int Cor = 0;                  ///< distinct colours
};

/// The current design as it is shown and priced now, with a picture for `box`. Throws PictureError.
DesignSheet sheetOfCurrentDesign(const ViewerContext& context, QSize box, LengthUnit unit);

/// What a text field of `size` characters in the ANSI code page keeps of `text`, but for the
/// replacement mark of a name that is not UTF-8, which stays as every other place shows it.
QString sheetText(const QString& text, int size);

}  // namespace zandor
