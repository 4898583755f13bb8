#pragma once

#include <optional>

#include <QObject>
#include <QStringList>

#include "viewer/model/stored_price.h"

namespace zandor {

class CurrentDesign;
class TfbDM;
class ViewerConfig;

/// What the current design costs with the chosen price row on the chosen machine. It follows the
/// design, so the price that is shown, mailed and printed is never an earlier one.
class CurrentPrice : public QObject {
    Q_OBJECT

public:
    CurrentPrice(const CurrentDesign& design, const ViewerConfig& config, TfbDM& fbDM);

    /// In reais; 0 when there is none, and while prices are switched off.
    double Preco() const { return price_; }
    /// What a customer may be told: none while prices are switched off, nor one that is not above 0,
    /// which the panel shows as undefined.
    std::optional<double> shownPrice() const;
    /// The price that the user has set, when Preco() is that one.
    const std::optional<StoredPrice>& stored() const { return stored_; }
    /// The design's hoop: the first that takes it, upright or turned, also beside a stored price and
    /// while prices are switched off. Empty without a design, or when no hoop takes it.
    const QString& hoopName() const { return hoopName_; }
    /// How often the machine stops to be threaded anew.
    int stops() const;

    /// The stored price, or else the worked-out one, whether or not prices are shown.
    double proposal();
    /// Sets the loaded design's own price; the worked-out price takes it away. Throws FileError.
    void StoreDesignPrice(double reais);

    /// Once the price rows and the machines are open: applies the machine that was chosen. These three
    /// throw DatabaseError.
    void adoptTables();
    /// Takes in what the settings programs have changed since.
    void readTablesAgain();
    /// A choice made before the tables are open waits for them.
    void chooseMachine(int index);

    void choosePriceRow(int index);

    QStringList priceRows() const;
    QStringList machines() const;
    int chosenPriceRow() const;
    int chosenMachine() const { return machine_; }

signals:
    void tablesRead();
    /// Also comes after every refresh of the design.
    void changed();

private:
    double workedOutPrice();
    void update();

    const CurrentDesign& design_;
    const ViewerConfig& config_;
    TfbDM& fbDM_;
    int machine_ = 0;
    double price_ = 0;
    std::optional<StoredPrice> stored_;
    QString hoopName_;
};

}  // namespace zandor
