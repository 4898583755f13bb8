#include "common/net/curl_handle.h"

#include <new>
#include <string>

namespace zandor {
namespace {

constexpr int kLongestWaitMs = 1000;
constexpr long kFirstRefusal = 400;  // in SMTP as in HTTP

const char* describe(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
            return "Servidor não encontrado";
        case CURLE_COULDNT_CONNECT:
            return "Não foi possível conectar ao servidor";
        case CURLE_OPERATION_TIMEDOUT:
            return "O servidor não respondeu a tempo";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "O certificado do servidor não é confiável";
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return "A conexão com o servidor foi interrompida";
        case CURLE_LOGIN_DENIED:
            return "O servidor recusou o usuário ou a senha";
        default:
            return "Falha na comunicação com o servidor";
    }
}

template <class Object>
Object* allocated(Object* object) {
    if (object == nullptr)
        throw std::bad_alloc();
    return object;
}

int onProgress(void* goesOn, curl_off_t /*toReceive*/, curl_off_t /*received*/, curl_off_t total,
               curl_off_t sent) {
    return (*static_cast<const CurlHandle::UploadWatcher*>(goesOn))(sent, total) ? 0 : 1;
}

}  // namespace

CurlHandle::CurlHandle(const std::string& url, const ConnectionSettings& settings) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    check(started);
    driver_.reset(allocated(curl_multi_init()));
    easy_.reset(allocated(curl_easy_init()));

    set(CURLOPT_ERRORBUFFER, detail_.data());
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, url.substr(0, url.find(':')).c_str());
    set(CURLOPT_NOSIGNAL, 1L);    // transfers run on worker threads
    set(CURLOPT_QUICK_EXIT, 1L);  // a stopped transfer does not wait for a name look-up

    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.extraTrust.empty())
        set(CURLOPT_CAINFO, settings.extraTrust.c_str());  // the system's folder of authorities still counts

    const long patience = settings.patience.count();
    set(CURLOPT_CONNECTTIMEOUT, patience);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, patience);
    set(CURLOPT_LOW_SPEED_TIME, patience);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
}

void CurlHandle::setList(CURLoption option, const std::vector<std::string>& items) {
    auto& list = lists_.emplace_back();
    for (const std::string& item : items) {
        curl_slist* head = allocated(curl_slist_append(list.get(), item.c_str()));
        if (!list)
            list.reset(head);
    }
    set(option, list.get());
}

curl_mime* CurlHandle::newMimeBody() {
    body_.reset(allocated(curl_mime_init(easy_.get())));
    set(CURLOPT_MIMEPOST, body_.get());
    return body_.get();
}

// Through the multi interface, because its wait can be cut short: a window that closes need not sit
// out a silent server.
void CurlHandle::perform(const std::stop_token& stop, const UploadWatcher& watcher) {
    // A stop must come from the callback. A handle that is merely taken away counts as finished, and a
    // mail server would be told to deliver the half message that it has.
    goesOn_ = [stop, watcher](std::int64_t sent, std::int64_t total) {
        return !stop.stop_requested() && (!watcher || watcher(sent, total));
    };
    set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    set(CURLOPT_XFERINFODATA, &goesOn_);
    set(CURLOPT_NOPROGRESS, 0L);

    CURLM* driver = driver_.get();
    const std::stop_callback wake(stop, [driver] { curl_multi_wakeup(driver); });
    int running = 0;
    CURLMcode state = curl_multi_add_handle(driver, easy_.get());
    while (state == CURLM_OK) {
        state = curl_multi_perform(driver, &running);
        if (state != CURLM_OK || running == 0)
            break;
        state = curl_multi_poll(driver, nullptr, 0, kLongestWaitMs, nullptr);
    }

    int waiting = 0;
    const CURLMsg* end = curl_multi_info_read(driver, &waiting);
    const CURLcode result = end != nullptr ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver, easy_.get());
    check(result);
}

long CurlHandle::status() const {
    long code = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

void CurlHandle::check(CURLcode result) const {
    if (result == CURLE_OK)
        return;
    // A mail server refuses a sender or a recipient with its reply code, which libcurl gives only in
    // its own words.
    const long reply = status();
    const std::string message = reply >= kFirstRefusal && result != CURLE_LOGIN_DENIED
                                    ? "O servidor recusou o pedido (resposta " + std::to_string(reply) + ")"
                                    : describe(result);
    // These two come from this side's own callbacks, whose caller knows better why.
    if (result != CURLE_WRITE_ERROR && result != CURLE_ABORTED_BY_CALLBACK)
        logFailureDetail(message, detail_.front() != '\0' ? detail_.data() : curl_easy_strerror(result));
    throw NetworkError(message);
}

}  // namespace zandor
