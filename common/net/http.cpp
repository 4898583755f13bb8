#include "common/net/http.h"

#include <exception>

#include "common/net/curl_handle.h"
#include "platform/text.h"

namespace zandor {
namespace {

constexpr long kOk = 200;
constexpr long kFound = 302;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLongestText = 64 * 1024;
constexpr long kPatiencesPerText = 6;

const std::string& addressOf(const HttpRequest& request) {
    if (request.url.empty())
        throw NetworkError("Nenhum servidor está configurado em installation.ini.");
    return request.url;
}

/// A request on its way, and the bridge from libcurl's callback to code that may throw.
class Exchange : public CurlHandle {
public:
    using Receiver = std::function<void(std::string_view)>;

    explicit Exchange(const HttpRequest& request)
        : CurlHandle(addressOf(request), request.connection), request_(request) {
        set(CURLOPT_USERAGENT, "InetURL:/1.0");
        set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    }

    void followSecureRedirects() {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    /// For a short answer, which a server must not be able to drag out byte by byte.
    void limitTotalTime() { set(CURLOPT_TIMEOUT, kPatiencesPerText * request_.connection.patience.count()); }

    void receive(Receiver receiver) {
        receiver_ = std::move(receiver);
        set(CURLOPT_WRITEFUNCTION, &Exchange::onBytes);
        set(CURLOPT_WRITEDATA, this);
        try {
            perform(request_.stop);
        } catch (const NetworkError&) {
            if (failure_)
                std::rethrow_exception(failure_);
            throw;
        }
        requireSuccess();
    }

    std::string receiveText() {
        limitTotalTime();
        std::string text;
        receive([&text](std::string_view more) {
            if (text.append(more).size() > kLongestText)
                throw NetworkError("A resposta do servidor é grande demais.");
        });
        return text;
    }

    /// An answer that ends only by the connection's closing looks the same whole as cut short.
    void requireMarkedEnd() const {
        curl_header* encoding = nullptr;
        const bool chunked =
            curl_easy_header(easy(), "Transfer-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK &&
            platform::equalIgnoringCase(encoding->value, "chunked");
        if (!chunked && announcedSize() == 0)
            throw NetworkError("O servidor não informou o tamanho do arquivo.");
    }

private:
    /// 0 when the server gave none.
    std::int64_t announcedSize() const {
        curl_off_t size = 0;
        curl_easy_getinfo(easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return size > 0 ? size : 0;
    }

    void requireSuccess() const {
        if (status() != kOk)
            throw NetworkError("O servidor respondeu com o erro HTTP " + std::to_string(status()) + ".");
    }

    static std::size_t onBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        try {
            exchange.take({bytes, count});
            return count;
        } catch (...) {
            exchange.failure_ = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void take(std::string_view bytes) {
        requireSuccess();
        receiver_(bytes);
        received_ += std::ssize(bytes);
        if (request_.progress)
            request_.progress(received_, announcedSize());
    }

    const HttpRequest& request_;
    Receiver receiver_;
    std::int64_t received_ = 0;
    std::exception_ptr failure_;
};

}  // namespace

bool CheckUrl(HttpRequest request) {
    const std::string address = platform::lowerCase(request.url);
    if (!address.empty() && address.find("http://") == std::string::npos &&
        address.find("https://") == std::string::npos)
        request.url.insert(0, "http://");

    try {
        Exchange exchange(request);
        exchange.limitTotalTime();
        exchange.setList(CURLOPT_HTTPHEADER, {"Cache-Control: no-cache", "Pragma: no-cache"});
        // A GET, as scripts may answer HEAD differently, that ends with the headers: the body may be
        // a whole setup program.
        exchange.set(CURLOPT_NOBODY, 1L);
        exchange.set(CURLOPT_CUSTOMREQUEST, "GET");
        exchange.perform(request.stop);
        return exchange.status() == kOk || exchange.status() == kFound;
    } catch (const NetworkError&) {
        return false;
    }
}

std::string httpGet(const HttpRequest& request) {
    Exchange exchange(request);
    exchange.followSecureRedirects();
    return exchange.receiveText();
}

std::string httpPostForm(const HttpRequest& request, const std::vector<FormPart>& parts) {
    Exchange exchange(request);
    // The first is no real encoding, but the maker's scripts expect it. The second spares a wait for
    // "100 Continue".
    exchange.setList(CURLOPT_HTTPHEADER, {"Content-Encoding: multipart/form-data", "Expect:"});
    curl_mime* body = exchange.newMimeBody();
    for (const auto& [name, content, fileName] : parts) {
        curl_mimepart* part = curl_mime_addpart(body);
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, content.data(), content.size());
        if (!fileName.empty())
            curl_mime_filename(part, fileName.c_str());
    }
    return exchange.receiveText();
}

void httpDownload(const HttpRequest& request, const Path& file) {
    Exchange exchange(request);
    exchange.followSecureRedirects();
    platform::AtomicFile target(file);
    exchange.receive([&target](std::string_view bytes) { target.write(asBytes(bytes)); });
    exchange.requireMarkedEnd();
    target.commit();
}

}  // namespace zandor
