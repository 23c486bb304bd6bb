#include "engine/online/http_client.hpp"

#include <curl/curl.h>

#include <csignal>
#include <memory>
#include <optional>

#include "engine/core/format.hpp"
#include "engine/online/online_error.hpp"
#include "engine/online/rules.hpp"

namespace engine::online {
namespace {

/// Of all that is not the body: the first lines and the headers of every answer in the exchange.
constexpr std::size_t mostHeadBytes = 8192;

/// Writing to a connection that the other side has closed would otherwise end the whole program.
void BlockBrokenPipeSignalOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// Once for the whole program, before any thread makes a handle.
void StartLibrary() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw OnlineError(OnlineFailure::Unavailable, "the HTTP library cannot start");
}

std::string Url(const ServerAddress& address, const std::string& path) {
    const bool isIpv6 = address.host.find(':') != std::string::npos;
    return Format("{}://{}:{}{}{}", address.secure ? "https" : "http", isIpv6 ? "[" + address.host + "]" : address.host,
                  address.port, address.prefix, path);
}

enum class Loss { None, Unreached, Dropped };

/// How an exchange that brought no answer went wrong; `None` where it brought one that must not be taken.
Loss LossOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT: return Loss::Unreached;
        // The server took the connection and let it go.
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE: return Loss::Dropped;
        default: return Loss::None;
    }
}

std::string Explain(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return "cannot be reached";
        case CURLE_OPERATION_TIMEDOUT: return "did not answer in time";
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE: return Format("let the connection go ({})", curl_easy_strerror(code));
        // Both an untrusted certificate and one for another name.
        case CURLE_PEER_FAILED_VERIFICATION: return "has a certificate that is not trusted for its name";
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED: return "sent too long an answer";
        default: return Format("did not answer ({})", curl_easy_strerror(code));
    }
}

struct CurlFree {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

/// A single exchange, driven through the library's multi interface so that another thread can wake it at once.
class HttpClient::Transfer {
public:
    Transfer() : easy(curl_easy_init()), multi(curl_multi_init()) {
        if (!easy || !multi) throw OnlineError(OnlineFailure::Unavailable, "the HTTP library has no memory");
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy.get());
        curl_multi_cleanup(multi);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        if (curl_easy_setopt(easy.get(), option, value) != CURLE_OK) {
            throw OnlineError(OnlineFailure::Unavailable, Format("the HTTP library lacks option {}", int(option)));
        }
    }

    void AddHeader(const std::string& header) {
        curl_slist* longer = curl_slist_append(headers.get(), header.c_str());
        if (!longer) throw OnlineError(OnlineFailure::Unavailable, "the HTTP library has no memory");
        static_cast<void>(headers.release());
        headers.reset(longer);
    }

    curl_slist* Headers() const { return headers.get(); }

    /// Returns how the exchange ended, or nothing once `isAbandoned` holds.
    template <class Abandonment>
    std::optional<CURLcode> Run(Abandonment isAbandoned) {
        curl_multi_add_handle(multi, easy.get());
        for (int running = 1; running > 0;) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) return CURLE_FAILED_INIT;
            if (running > 0 && curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) return CURLE_FAILED_INIT;
            if (isAbandoned()) return std::nullopt;
        }
        int left = 0;
        for (const CURLMsg* message = nullptr; (message = curl_multi_info_read(multi, &left));) {
            if (message->msg == CURLMSG_DONE) return message->data.result;
        }
        return CURLE_FAILED_INIT;
    }

    /// From any thread.
    void Wake() { curl_multi_wakeup(multi); }

    template <class Value>
    Value Info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(easy.get(), what, &value);
        return value;
    }

    static std::size_t TakeBody(char* bytes, std::size_t size, std::size_t count, void* into) {
        std::string& body = *static_cast<std::string*>(into);
        // Also where the server named no length, which the library's own bound does not cover.
        if (body.size() + count > mostBodyBytes) return 0;
        body.append(bytes, count);
        return size * count;
    }

    static std::size_t CountHead(char*, std::size_t size, std::size_t count, void* sum) {
        std::size_t& headBytes = *static_cast<std::size_t*>(sum);
        headBytes += count;
        return headBytes <= mostHeadBytes ? size * count : 0;
    }

    std::size_t headBytes = 0;

private:
    const std::unique_ptr<CURL, CurlFree> easy;
    CURLM* const multi;
    std::unique_ptr<curl_slist, CurlFree> headers;
};

HttpClient::HttpClient(ServerAddress server, std::chrono::milliseconds timeout, std::string trustedCertificates)
    : address(std::move(server)), patience(timeout), certificates(std::move(trustedCertificates)) {
    StartLibrary();
}

HttpAnswer HttpClient::Send(const HttpRequest& request) {
    BlockBrokenPipeSignalOnThisThread();
    HttpAnswer answer;
    Transfer transfer;
    const std::string url = Url(address, request.path);
    transfer.Set(CURLOPT_URL, url.c_str());
    transfer.Set(CURLOPT_PROTOCOLS_STR, "http,https");
    transfer.Set(CURLOPT_FOLLOWLOCATION, 0L);
    // Tokens go to the server and to nobody in between, whatever the environment says.
    transfer.Set(CURLOPT_PROXY, "");
    transfer.Set(CURLOPT_NOSIGNAL, 1L);
    // A look-up of the name that is still under way is left behind rather than waited for.
    transfer.Set(CURLOPT_QUICK_EXIT, 1L);
    transfer.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(patience.count()));
    transfer.Set(CURLOPT_TCP_NODELAY, 1L);

    transfer.Set(CURLOPT_SSL_VERIFYPEER, 1L);
    transfer.Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificates.empty()) {
        transfer.Set(CURLOPT_CAINFO, certificates.c_str());
        transfer.Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    if (request.method != "GET") {
        transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        transfer.Set(CURLOPT_POSTFIELDS, request.body.c_str());
        if (request.method != "POST") transfer.Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // The body goes at once, without waiting for the server to ask for it.
    transfer.AddHeader("Expect:");
    if (!request.body.empty()) transfer.AddHeader("Content-Type: application/json");
    if (!request.token.empty()) transfer.AddHeader("Authorization: Bearer " + request.token);
    transfer.Set(CURLOPT_HTTPHEADER, transfer.Headers());

    transfer.Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mostBodyBytes));
    transfer.Set(CURLOPT_WRITEFUNCTION, &Transfer::TakeBody);
    transfer.Set(CURLOPT_WRITEDATA, &answer.body);
    transfer.Set(CURLOPT_HEADERFUNCTION, &Transfer::CountHead);
    transfer.Set(CURLOPT_HEADERDATA, &transfer.headBytes);

    {
        const std::scoped_lock lock(mutex);
        if (abandoned) throw OnlineError(OnlineFailure::Unavailable, "the call was abandoned");
        underWay = &transfer;
    }
    const std::optional<CURLcode> outcome = transfer.Run([this] {
        const std::scoped_lock lock(mutex);
        return abandoned;
    });
    {
        const std::scoped_lock lock(mutex);
        underWay = nullptr;
    }

    if (!outcome) throw OnlineError(OnlineFailure::Unavailable, "the call was abandoned");
    if (*outcome != CURLE_OK) {
        const std::string reason = Format("{} {}", address.host, Explain(*outcome));
        if (LossOf(*outcome) == Loss::Dropped) throw TurnedAway(reason);
        if (LossOf(*outcome) == Loss::Unreached) throw NoAnswer(reason);
        throw OnlineError(OnlineFailure::Unavailable, reason);
    }
    answer.status = static_cast<int>(transfer.Info<long>(CURLINFO_RESPONSE_CODE));
    answer.retryAfter = std::chrono::seconds(transfer.Info<curl_off_t>(CURLINFO_RETRY_AFTER));
    return answer;
}

void HttpClient::Abandon() {
    const std::scoped_lock lock(mutex);
    abandoned = true;
    if (underWay) underWay->Wake();
}

}  // namespace engine::online
