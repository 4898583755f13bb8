#include "viewer/window/dialogs.h"

#include "common/windows/profile_window.h"
#include "design/design_window.h"
#include "platform/desktop/qt_text.h"
#include "viewer/browse/folder_window.h"
#include "viewer/browse/thumbnail_progress.h"
#include "viewer/colours/colour_table_window.h"
#include "viewer/colours/ground_choosers.h"
#include "viewer/colours/part_windows.h"
#include "viewer/drive/media_wait.h"
#include "viewer/mail/items_dialog.h"
#include "viewer/model/current_design.h"
#include "viewer/options/database_windows.h"
#include "viewer/options/settings_dialog.h"
#include "viewer/price/price_prompt.h"
#include "viewer/quote/quote_command.h"
#include "viewer/shared/file_operations.h"
#include "viewer/statistics/statistics_window.h"
#include "viewer/threads/thread_names_window.h"

namespace zandor {

ViewerDialogs::ViewerDialogs(const ViewerContext& context, QWidget* mainWindow, const StartProgress& say) {
    say("Criando form Definir Preco");
    fDefinirPreco = new TfDefinirPreco(mainWindow);

    say("Criando form Definir Cores");
    fDefinirCores = new TfDefinirCores(context, mainWindow);

    say("Criando form Configurações");
    fConfigFileOpen = new TfConfigFileOpen(context, mainWindow);

    say("Criando form Configurações DB");
    auto* fConfDB = new TfConfDB(context.fbDM, fConfigFileOpen);
    QObject::connect(fConfigFileOpen, &TfConfigFileOpen::priceGridWanted, fConfDB, &QDialog::open);

    say("Criando form Partes RGB");
    FormParteRGB = new TFormParteRGB(context, mainWindow);

    say("Criando form MSG Copy");
    FormMSGCopy = new TFormMSGCopy(mainWindow);

    say("Criando form MSG Moniatura");
    FormMSGGMoniatura = new TFormMSGGMoniatura(mainWindow);

    say("Criando form Caixa Cor RGB");
    FormCaixaCorRGB = new TFormCaixaCorRGB(context.folders, mainWindow);

    say("Criando form Partes");
    FormParte = new TFormParte(context, mainWindow);

    // The profile window brings its logo window, and that its message window. It belongs to the settings
    // dialog, which would otherwise block it while it shows.
    say("Criando form Usuário");
    auto* FUsuario = new TFUsuario(context.DME, fConfigFileOpen, say);
    QObject::connect(fConfigFileOpen, &TfConfigFileOpen::profileWanted, FUsuario, &QWidget::show);

    say("Criando form Config Envio Email");
    new TFormConfigEnvioEmail(context.fbDM, mainWindow);

    say("Criando form Mail");
    FormMail = new TFormMail(context, mainWindow);

    say("Criando form Ch Mail");
    FormChMail = new TFormChMail(mainWindow);

    say("Criando form Color View");
    FormColorView = new TFormColorView(context.design, mainWindow);

    say("Criando form Folder");
    FFolder = new TFFolder(context, mainWindow);

    say("Criando form Color Back");
    fColorBack = new TfColorBack(mainWindow);

    say("Criando form AtualizaMidia");
    new TfAtualizaMidia(context, mainWindow);

    say("Criando form Estatistica");
    const auto currentDesign = [&design = context.design] { return toText(design.FileName()); };
    FormEstatistica = new TFormEstatistica(context.records, currentDesign, mainWindow);

    say("Criando form View D3");
    fV = new TfV(context.records, mainWindow);
}

}  // namespace zandor
