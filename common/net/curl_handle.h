#pragma once

#include <curl/curl.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "common/net/connection.h"

namespace zandor {

/// One libcurl transfer, for the web or for mail. It checks certificate and host name on every TLS
/// connection, gives up on a silent server, and speaks no protocol but that of its address.
class CurlHandle {
public:
    CurlHandle(const std::string& url, const ConnectionSettings& settings);
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    /// Numbers must be of type long, and callbacks must not throw.
    template <class Value>
    void set(CURLoption option, Value value) {
        check(curl_easy_setopt(easy_.get(), option, value));
    }

    /// For the options that take a list, such as headers and recipients.
    void setList(CURLoption option, const std::vector<std::string>& items);

    /// An empty multipart body, which the caller fills and the transfer sends.
    curl_mime* newMimeBody();

    /// Told at each step, and at least once a second, how much of the body has gone out; `total` is 0
    /// until the body starts. False ends the transfer. It must not throw.
    using UploadWatcher = std::function<bool(std::int64_t sent, std::int64_t total)>;

    /// Runs the transfer to its end, or until `stop` is requested. Throws NetworkError.
    void perform(const std::stop_token& stop = {}, const UploadWatcher& watcher = {});

    /// The server's last status code; 0 before it has given one.
    long status() const;

protected:
    CURL* easy() const { return easy_.get(); }

private:
    template <auto release>
    struct Releasing {
        void operator()(auto* object) const { release(object); }
    };

    void check(CURLcode result) const;

    std::array<char, CURL_ERROR_SIZE> detail_{};
    UploadWatcher goesOn_;
    std::vector<std::unique_ptr<curl_slist, Releasing<curl_slist_free_all>>> lists_;
    std::unique_ptr<curl_mime, Releasing<curl_mime_free>> body_;
    std::unique_ptr<CURLM, Releasing<curl_multi_cleanup>> driver_;
    std::unique_ptr<CURL, Releasing<curl_easy_cleanup>> easy_;  // last: it refers to all of the above
};

}  // namespace zandor
