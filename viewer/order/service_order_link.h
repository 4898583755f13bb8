#pragma once

#include <QToolButton>

class QMenu;

namespace zandor {

namespace platform {
struct WindowMessage;
}

struct ViewerContext;

/// Makes the registry key in which the service-order program and the viewer share the link's switch,
/// when it is missing. A registry that cannot be written is passed over: nothing of the viewer's own
/// needs the key.
void openCommonKey();

/// The button "Usar na OS", and with it all of the link to the shop's service-order program that
/// docs/service-order-link.md describes.
class ServiceOrderLink : public QToolButton {
public:
    explicit ServiceOrderLink(const ViewerContext& context);

    /// "Enviar para OS", which shows in `menu` while the link is switched on.
    void addUseCommandTo(QMenu& menu);
    /// "EnviarOS", which sends whether the link is switched on or not.
    void addSendCommandTo(QMenu& menu);

    /// Passes over the messages that are not the service-order program's.
    void receive(const platform::WindowMessage& message);

private:
    void sendIfSwitchedOn();
    void SendToServiceOrder();

    const ViewerContext& context_;
};

}  // namespace zandor
