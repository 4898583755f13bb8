#pragma once

#include <QString>

// The port of the shop's mail server, as pricesetup stores it and the viewer sends to it.
namespace zandor {

/// 0, like an empty field, leaves the choice to the kind of server.
constexpr bool isPossibleMailPort(int port) {
    constexpr int kHighestPort = 65535;
    return port >= 0 && port <= kHighestPort;
}

/// What the user is told of a port that cannot be, when it is saved and when a mail would go to it.
inline QString invalidMailPortMessage(int port) {
    return "Porta do servidor de e-mail inválida: " + QString::number(port);
}

}  // namespace zandor
