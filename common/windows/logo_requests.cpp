#include "common/windows/logo_requests.h"

namespace zandor {
namespace {

constexpr const char* kNoResult =
    "O servidor não retonou o resultado do envio\r\n"
    "Caso a logo não retorne, aguarde uns minutos e tente novamente.";
constexpr const char* kAwaitingApproval = "Aguardando aprovação de conformidade da última logo enviado.";

int post(const HttpRequest& request, const Account& account, std::vector<FormPart> parts) {
    parts.push_back({"ID", std::to_string(account.number)});
    parts.push_back({"Login", account.login.toStdString()});
    return QString::fromStdString(httpPostForm(request, parts)).toInt();
}

}  // namespace

int requestLogoState(const HttpRequest& request, const Account& account) {
    return post(request, account, {});
}

int requestLogoUpload(const HttpRequest& request, const Account& account, const Path& logo) {
    return post(request, account,
                {{"arquivo", std::string(asText(platform::readFile(logo))), logo.filename()}});
}

LogoVerdict stateVerdict(int answer) {
    switch (answer) {
        case kNoLogoAnswer:
            return {kNoResult};
        case 1:  // no logo yet
            return {"", LogoVerdict::AllowOpening};
        case 2:
            return {"Logo com conformidade aprovada no Servidor.", LogoVerdict::AllowOpening};
        case 3:
            return {"Registro de usuário não encontrado no Servidor. Entre em contato com o suporte.",
                    LogoVerdict::ForbidOpening};
        case 4:
            return {"Usuário desabilitado, entre em contato com o suporte."};
        case 5:
            return {kAwaitingApproval, LogoVerdict::ForbidBoth};
        case 6:
            return {"Problema com a conexão do servidor, entre em contato com o suporte."};
        default:
            return {};
    }
}

LogoVerdict uploadVerdict(int answer) {
    switch (answer) {
        case kLogoUploaded:
            return {"Envio concluido!", LogoVerdict::ForbidUpload};
        case kNoLogoAnswer:
            return {kNoResult};
        case -1:
            return {"Arquivo não enviado, registro não encontrado. Entre em contato com o suporte.",
                    LogoVerdict::ForbidUpload};
        case -2:
            return {"Arquivo não enviado, usuário desabilitado. Entre em contato com o suporte."};
        case -3:
            return {"Arquivo não enviado, caminho ou nome de arquivo Inválido!"};
        case -4:
            return {"Arquivo não enviado, entre em contato com o suporte."};
        case -5:
            return {"Arquivo não enviado, seu arquivo não poderá ser maior que 1MB.",
                    LogoVerdict::ForbidUpload};
        case -6:
            return {"Arquivo não enviado. Erro na execução da consulta."};
        case -7:
            return {"Arquivo não enviado. Erro uploadlogo-7, entre em contato com o suporte."};
        case -8:
            return {"Arquivo não enviado. Erro uploadlogo-8, entre em contato com o suporte."};
        case -9:
            return {kAwaitingApproval};
        default:
            return {};
    }
}

}  // namespace zandor
