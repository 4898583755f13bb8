#pragma once

#include <QString>

#include "platform/folders.h"

namespace zandor::test {

/// What a TLS server needs, as PEM files.
struct ServerIdentity {
    Path certificate;
    Path key;
};

/// A new authority, which nothing trusts until it is given certificate(). Its files go with it.
class CertificateAuthority {
public:
    CertificateAuthority();

    Path certificate() const { return folder_.path() / "authority.pem"; }

    /// For the servers with those alternative names, written as OpenSSL takes them.
    ServerIdentity issue(const QString& names = "IP:127.0.0.1,DNS:localhost");

    /// Makes the programs of this home trust it, through "[server] ca_file".
    void trustInInstallation() const;

private:
    Path key() const { return folder_.path() / "authority.key"; }

    platform::TemporaryFolder folder_;
    int issued_ = 0;
};

}  // namespace zandor::test
