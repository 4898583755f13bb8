#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "common/net/connection.h"

// Web requests. Each blocks its thread until it ends or is stopped.
namespace zandor {

struct HttpRequest {
    std::string url;  ///< empty when no server is configured: the request fails and nothing is sent
    ConnectionSettings connection;
    std::stop_token stop;
    /// Told of the answer's bytes as they arrive; `expected` is 0 when the server does not say.
    std::function<void(std::int64_t received, std::int64_t expected)> progress;
};

struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;  ///< empty for a plain field
};

/// Whether the address answers with the status 200 or 302. Reads no body and never throws.
bool CheckUrl(HttpRequest request);

// These three throw NetworkError unless the whole answer arrives with the status 200. A GET follows
// redirects, but only to HTTPS.

std::string httpGet(const HttpRequest& request);
std::string httpPostForm(const HttpRequest& request, const std::vector<FormPart>& parts);

/// The file appears only when it is known to be whole. Also throws FileError.
void httpDownload(const HttpRequest& request, const Path& file);

}  // namespace zandor
