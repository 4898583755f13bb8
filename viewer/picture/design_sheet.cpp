#include "viewer/picture/design_sheet.h"

#include <QStringList>

#include "platform/desktop/qt_text.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_price.h"
#include "viewer/picture/design_picture.h"

namespace zandor {

DesignSheet sheetOfCurrentDesign(const ViewerContext& context, QSize box, LengthUnit unit) {
    const DesignPicture picture = RenderDesignPicture(context, box);
    const DesignFacts& facts = context.design.facts().value();
    const auto tenthsPerUnit = static_cast<double>(unit);
    return {.Arquivo = sheetText(shownPath(context.design.FileName().filename()), DesignSheet::kArquivoSize),
            .IMG = picture.image,
            .Pontos = facts.stitches,
            .Troca = facts.BlockCount(),
            .Largura = facts.width / tenthsPerUnit,
            .Altura = facts.height / tenthsPerUnit,
            .Scale = picture.scale,
            .Preco = context.price.shownPrice(),
            .Cor = facts.Cor()};
}

QString sheetText(const QString& text, int size) {
    // Names made on a Mac carry their accents as separate marks, which the code page lacks.
    const QStringList pieces =
        text.normalized(QString::NormalizationForm_C).split(QChar::ReplacementCharacter);
    QStringList kept;
    for (const QString& piece : pieces)
        kept << fromAnsi(toAnsi(piece));
    return kept.join(QChar::ReplacementCharacter).left(size);
}

}  // namespace zandor
