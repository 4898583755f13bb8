#pragma once

class QAction;

namespace zandor {

class CurrentDesign;
class TfDefinirCores;

/// "Definir linha(s) padrão" in a menu, "Definir cores" on a button: notes its use in the monthly
/// log and opens the window.
QAction* newThreadNamesCommand(const CurrentDesign& design, TfDefinirCores& window);

}  // namespace zandor
