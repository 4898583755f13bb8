#pragma once

#include <map>
#include <string>
#include <vector>

#include <QJsonObject>

#include "tests/support/certificate_authority.h"
#include "tests/support/processes.h"

namespace zandor::test {

struct WebAnswer {
    /// In the order of web_server.py.
    enum Manner {
        Whole,
        Chunked,
        CutShort,             ///< half of the announced body, and the connection drops
        CutShortUnannounced,  ///< the same without a "Content-Length"
        HeldHalfway,          ///< the second half waits for release()
        Silent,               ///< all of it waits for release()
        NotHttp,              ///< the body alone, without a status line
    };

    std::string body;
    int status = 200;
    std::string location;
    Manner manner = Whole;
};

struct WebRequest {
    struct Part {
        std::string name;
        std::string content;
        std::string fileName;

        friend bool operator==(const Part&, const Part&) = default;
    };

    bool secure = false;
    std::string method;
    std::string target;  ///< path and query
    std::map<std::string, std::string> headers;
    std::vector<Part> parts;  ///< of a multipart body
};

/// A real server on loopback that speaks both HTTP and HTTPS on one port. What it has not been given
/// an answer for is not found.
class WebServer {
public:
    explicit WebServer(const ServerIdentity& identity);

    /// "127.0.0.1:port"
    const std::string& host() const { return host_; }

    /// The next requests for `target` get these answers in turn; the last one repeats.
    void answer(const std::string& target, const std::vector<WebAnswer>& answers);

    /// Lets the answers that wait go on, now and from now on.
    void release();

    std::vector<WebRequest> requests() const;

private:
    void saveScript() const;

    platform::TemporaryFolder folder_;
    BackgroundProcess process_;
    std::string host_;
    QJsonObject script_;
    int scripts_ = 0;
};

/// A WebServer that the installation of this home names as the maker's, and trusts.
class MakerSite : private CertificateAuthority, public WebServer {
public:
    static constexpr const char* kVersionFile = "/pub/Update/ZandorViewer/Version/Version.ini";
    static constexpr const char* kSetup = "/download.php?download_file=Setup_TZVR.exe";
    static constexpr const char* kLogoState = "/Zandor/upload/LogoUser.php";
    static constexpr const char* kLogoUpload = "/Zandor/upload/Logo.php";

    MakerSite();
};

}  // namespace zandor::test
