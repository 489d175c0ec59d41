#pragma once

#include "engine/net/ContentCoding.h"
#include "engine/net/HttpMessage.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

// One exchange as curl sees it. Only Http uses this.
class Transfer {
public:
    // A request that cannot be sent gives a transfer that is done already.
    explicit Transfer(HttpRequest request);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static Transfer& Of(CURL* handle);

    // Hands it to `multi`, which must outlive this. Once curl reports its end, call Finish.
    void Start(CURLM* multi);
    void Finish(CURLcode result);
    void RunBlocking();

    // Lets time pass, and fails the transfer if that takes it past its time-out or makes a stall.
    void Age(double seconds);

    // A done transfer whose answer is still in these content codings, which the caller undoes: it takes the body, has
    // it decoded where it likes, and hands back the result. Empty for a plain answer. RunBlocking decodes on its own.
    const std::string& Codings() const { return codings; }
    std::size_t MostBodyBytes() const;
    std::string TakeEncodedBody();
    void Decoded(DecodedBody decoded);

    bool IsStarted() const { return multi != nullptr || done; }
    bool IsDone() const { return done; }
    bool IsLoopback() const { return loopback; }
    curl_off_t BytesMoved() const;
    const HttpResponse& Response() const { return response; }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    void SetConnection(const std::string& url);
    void SetMethod();
    void SetForm();
    void SetHeaders();
    void Fail(std::string error);
    void Detach();

    HttpRequest request;
    HttpResponse response;
    Owned<curl_slist> headers{nullptr, curl_slist_free_all};
    Owned<curl_mime> form{nullptr, curl_mime_free};
    char errorText[CURL_ERROR_SIZE] = {};
    Owned<CURL> handle{nullptr, curl_easy_cleanup};  // After what it points to, so that it goes first.
    CURLM* multi = nullptr;
    bool loopback = false;
    bool done = false;
    double age = 0;
    bool moving = false;       // Once it has moved its first byte.
    double slowFor = 0;        // Since the transfer last moved enough for the floor, or began to move.
    curl_off_t bytesSeen = 0;  // As it was when it last moved enough.
    std::string codings;
};

}  // namespace engine
