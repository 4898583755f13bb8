#pragma once

#include <optional>
#include <stdexcept>

#include <QDialog>

#include "platform/files.h"

class QLineEdit;

namespace zandor {

/// A typed text that is no number.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Drops the currency sign, blanks and the points that group thousands.
QString DigitsAndCommaOnly(const QString& text);

/// Asks for the price of one design.
class TfDefinirPreco : public QDialog {
    Q_OBJECT

public:
    explicit TfDefinirPreco(QWidget* parent);

    /// Nothing when the user cancels or leaves no digits. Throws ConversionError.
    std::optional<double> AskDesignPrice(const Path& design, double proposal);

private:
    QLineEdit* EditNomeArquivo;
    QLineEdit* EditCaminho;
    QLineEdit* EditPreco;
};

}  // namespace zandor
