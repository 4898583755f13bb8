#include "viewer/order/service_order_link.h"

#include <QMenu>

#include "common/windows/messages.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/regional.h"
#include "platform/desktop/window_messages.h"
#include "platform/registry.h"
#include "viewer/art/icons.h"
#include "viewer/model/context.h"
#include "viewer/model/current_design.h"
#include "viewer/model/current_price.h"

namespace zandor {
namespace {

using platform::WindowMessage;

constexpr char kCommonKey[] = R"(Software\Tarvo Sistem\Comum)";
constexpr char kOrderWindowClass[] = "TFormMenu";
constexpr int kUseDesignMessage = WindowMessage::WM_USER + 1;
constexpr int kButtonMessage = WindowMessage::WM_USER + 2;

/// Read anew each time, since the other program sets it while the viewer runs.
bool isSwitchedOn() {
    const platform::IniFile CommonRegistry = platform::openRegistry(platform::RegistryRoot::CurrentUser);
    return CommonRegistry.flag(kCommonKey, "LFileEmb", false);
}

}  // namespace

void openCommonKey() {
    try {
        platform::openRegistry(platform::RegistryRoot::CurrentUser).addSection(kCommonKey);
    } catch (const FileError&) {
        // The link then reads as switched off, as it does without the key.
    }
}

ServiceOrderLink::ServiceOrderLink(const ViewerContext& context) : context_(context) {
    setObjectName("btnEnviarOS");
    setText("Usar na OS");
    setIcon(viewerIcon("order"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (!isSwitchedOn())
        hide();
    enableWithDesign(*this, context.design);
    connect(this, &QToolButton::clicked, this, guarded(this, [this] { sendIfSwitchedOn(); }));
}

void ServiceOrderLink::addUseCommandTo(QMenu& menu) {
    QAction* command = newAction(this, "PMUsarOS", "Enviar para OS", "order");
    connect(command, &QAction::triggered, this, guarded(this, [this] { sendIfSwitchedOn(); }));
    connect(&menu, &QMenu::aboutToShow, command, [command] { command->setVisible(isSwitchedOn()); });
    menu.addAction(command);
}

void ServiceOrderLink::addSendCommandTo(QMenu& menu) {
    QAction* command = newAction(this, "Enviar1", "EnviarOS", "send_order");
    connect(command, &QAction::triggered, this, guarded(this, [this] { SendToServiceOrder(); }));
    menu.addAction(command);
}

void ServiceOrderLink::receive(const WindowMessage& message) {
    if (message.id == kButtonMessage)
        setVisible(message.wParam != "tsHide");
}

void ServiceOrderLink::sendIfSwitchedOn() {
    if (isSwitchedOn())
        SendToServiceOrder();
}

void ServiceOrderLink::SendToServiceOrder() {
    const WindowMessage design{kUseDesignMessage, toText(context_.design.FileName()),
                               platform::formatTwoDecimals(context_.price.Preco())};
    if (platform::postWindowMessage(kOrderWindowClass, {WindowMessage::WM_SETFOCUS}))
        platform::sendWindowMessage(kOrderWindowClass, design);
}

}  // namespace zandor
