#include "tests/support/certificate_authority.h"

#include "platform/desktop/qt_text.h"
#include "platform/ini_file.h"
#include "tests/support/processes.h"

namespace zandor::test {
namespace {

void makeCertificate(const Path& certificate, const Path& key, const QStringList& particulars) {
    // The key is made apart, as "req" would chatter on standard error while making it.
    const QStringList newKey{"ecparam", "-name", "prime256v1", "-genkey", "-noout", "-out", toText(key)};
    const QStringList signing{"req", "-x509", "-days", "2", "-key", toText(key), "-out", toText(certificate)};
    if (run("openssl", newKey).exitCode != 0 || run("openssl", signing + particulars).exitCode != 0)
        throw std::runtime_error("cannot make " + certificate.string());
}

}  // namespace

CertificateAuthority::CertificateAuthority() {
    makeCertificate(certificate(), key(),
                    {"-subj", "/CN=Test authority " + toText(folder_.path().filename())});
}

ServerIdentity CertificateAuthority::issue(const QString& names) {
    const std::string stem = folder_.path() / ("server" + std::to_string(++issued_));
    ServerIdentity identity{stem + ".pem", stem + ".key"};
    makeCertificate(identity.certificate, identity.key,
                    {"-subj", "/CN=Test server", "-CA", toText(certificate()), "-CAkey", toText(key()),
                     "-addext", "subjectAltName=" + names, "-addext", "basicConstraints=CA:FALSE"});
    return identity;
}

void CertificateAuthority::trustInInstallation() const {
    platform::installationSettings().writeText("server", "ca_file", certificate().string());
}

}  // namespace zandor::test
