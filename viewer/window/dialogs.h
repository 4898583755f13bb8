#pragma once

#include "common/windows/start_progress.h"
#include "viewer/model/context.h"

class QWidget;

namespace zandor {

class TfColorBack;
class TfConfigFileOpen;
class TfDefinirCores;
class TfDefinirPreco;
class TFFolder;
class TFormCaixaCorRGB;
class TFormChMail;
class TFormColorView;
class TFormEstatistica;
class TFormMail;
class TFormMSGCopy;
class TFormMSGGMoniatura;
class TFormParte;
class TFormParteRGB;
class TfV;

/// The viewer's other windows. Each is made once, at the start, and belongs to the main window.
struct ViewerDialogs {
    ViewerDialogs(const ViewerContext& context, QWidget* mainWindow, const StartProgress& say);

    TfDefinirPreco* fDefinirPreco;
    TfDefinirCores* fDefinirCores;
    TfConfigFileOpen* fConfigFileOpen;
    TFormMSGCopy* FormMSGCopy;
    TFormMail* FormMail;
    TFormChMail* FormChMail;
    TFormParteRGB* FormParteRGB;
    TFormCaixaCorRGB* FormCaixaCorRGB;
    TFormParte* FormParte;
    TFormColorView* FormColorView;
    TfColorBack* fColorBack;
    TFormMSGGMoniatura* FormMSGGMoniatura;
    TFFolder* FFolder;
    TFormEstatistica* FormEstatistica;
    TfV* fV;
};

}  // namespace zandor
