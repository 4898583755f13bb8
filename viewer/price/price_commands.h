#pragma once

#include "viewer/model/context.h"

class QAction;
class QComboBox;

namespace zandor {

class FormStorage;
class TfDefinirPreco;

/// "Definir Preço": asks for the current design's own price and stores it.
QAction* newDefinePriceCommand(const ViewerContext& context, TfDefinirPreco& prompt);

/// "cbBordadeira", the choice of machine. It shows itself when two or more are in use.
QComboBox* newMachineBox(CurrentPrice& price, FormStorage& storage);

}  // namespace zandor
