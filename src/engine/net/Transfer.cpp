/*
 * Carries one HTTP request through a curl easy handle and gathers the answer in a response. The
 * constructor checks the request and configures the handle; then Start hands it to a shared multi
 * handle, whose owner calls Finish and Age, or RunBlocking performs it on the spot. Callbacks fill
 * headers and body as data arrives. Codings still present after Finish mean that the body is yet
 * to be decoded, through TakeEncodedBody and then Decoded.
 */
#include "engine/net/Transfer.h"

#include "engine/data/Math.h"
#include "engine/data/Strings.h"
#include "engine/net/ContentCoding.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr long RECEIVE_BUFFER_BYTES = 128 << 10;
constexpr std::size_t MAX_HEADERS = 200;
constexpr const char* TIMED_OUT = "Request timeout";
// What curl would offer, less what zlib cannot undo.
constexpr const char* ACCEPTED_ENCODINGS = "Accept-Encoding: gzip, deflate";

// A break inside a name or value would end the header early and send the remainder as a line of
// its own.
bool BreaksLine(const HttpHeader& header) {
    return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

Transfer::Transfer(HttpRequest sent) : request(std::move(sent)) {
    response.url = request.url;
    const auto url = Url::Parse(request.url);
    if (!url || !url->IsWeb()) {
        Fail("Not an http or https address");
        return;
    }
    if (std::ranges::any_of(request.headers, BreaksLine)) {
        Fail("A header holds a line break");
        return;
    }
    loopback = url->IsLoopback();
    handle.reset(curl_easy_init());
    // The order matters: the loopback flag steers SetConnection and SetHeaders, and SetMethod may
    // add a Content-Type that SetHeaders then has to send.
    SetConnection(url->ToString());
    SetMethod();
    SetHeaders();
}

// The handle must leave the multi handle before it is cleaned up, which happens as the members are
// destroyed after this.
Transfer::~Transfer() {
    Detach();
}

Transfer& Transfer::Of(CURL* handle) {
    void* self = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
    return *static_cast<Transfer*>(self);
}

void Transfer::SetConnection(const std::string& url) {
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Curl keeps this address, here and for the callbacks, so the transfer must not move while the
    // handle lives. Of turns it back into the transfer.
    curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    if (loopback) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        // An idle connection would tie up one of the local server's few threads.
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    }
}

void Transfer::SetMethod() {
    CURL* curl = handle.get();
    if (request.method == HttpMethod::Head) {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (request.method == HttpMethod::Post && !request.form.empty()) {
        SetForm();
    } else if (request.method != HttpMethod::Get) {
        // The size is given because the body may hold zero bytes. Curl does not copy the body, so
        // it must stay unchanged in the request until the exchange ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        if (request.method == HttpMethod::Put) {
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        }
        const auto isContentType = [](const HttpHeader& header) { return ToLower(header.name) == "content-type"; };
        if (std::ranges::none_of(request.headers, isContentType)) {
            request.headers.push_back({"Content-Type", "application/octet-stream"});
        }
    }
}

void Transfer::SetForm() {
    form.reset(curl_mime_init(handle.get()));
    for (const FormSection& section : request.form) {
        curl_mimepart* part = curl_mime_addpart(form.get());
        curl_mime_name(part, section.name.c_str());
        curl_mime_data(part, section.data.data(), section.data.size());
        if (!section.fileName.empty()) {
            curl_mime_filename(part, section.fileName.c_str());
        }
        if (!section.contentType.empty()) {
            curl_mime_type(part, section.contentType.c_str());
        }
    }
    curl_easy_setopt(handle.get(), CURLOPT_MIMEPOST, form.get());
}

void Transfer::SetHeaders() {
    const auto append = [this](const std::string& line) {
        // Appending returns the head of the same list, so ownership is released first; otherwise
        // reset would free the list it is about to keep.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    };
    for (const HttpHeader& header : request.headers) {
        // To curl, "Name;" is a header without a value and "Name:" the removal of one.
        append(header.name + (header.value.empty() ? ";" : ": " + header.value));
    }
    // Removes the header with which curl would hold back a larger body until the server agrees or
    // a short wait passes.
    append("Expect:");
    // Not curl's own decoding: it would inflate without a bound, inside the frame. Http does it on a worker.
    if (!loopback) {
        append(ACCEPTED_ENCODINGS);
    }
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
}

std::size_t Transfer::OnBody(char* data, std::size_t /*size*/, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer.response.body;
    // Bounds the encoded bytes too. A Document may hold exactly 4194304 bytes; one more makes this
    // return 0, which curl turns into CURLE_WRITE_ERROR.
    if (body.size() + count > transfer.MostBodyBytes()) {
        return 0;
    }
    body.append(data, count);
    return count;
}

std::size_t Transfer::OnHeader(char* data, std::size_t /*size*/, std::size_t count, void* self) {
    std::vector<HttpHeader>& received = static_cast<Transfer*>(self)->response.headers;
    const std::string_view line(data, count);
    if (line.starts_with("HTTP/")) {
        received.clear();  // They were those of a redirect.
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        received.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    }
    // The 201st header ends the exchange the same way, so Finish reports it as too large an
    // answer.
    return received.size() <= MAX_HEADERS ? count : 0;
}

void Transfer::Start(CURLM* runner) {
    if (IsStarted()) {
        return;
    }
    if (const CURLMcode result = curl_multi_add_handle(runner, handle.get()); result != CURLM_OK) {
        Fail(curl_multi_strerror(result));
        return;
    }
    multi = runner;
}

void Transfer::RunBlocking() {
    if (done) {
        return;
    }
    CURL* curl = handle.get();
    // Age is not used here, so curl keeps the time. Rounding up matters because 0 means no limit
    // to curl: 0.0001 seconds becomes 1 millisecond, while a negative time becomes 0.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::max(CeilToInt(request.timeoutSeconds * 1000), 0)));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(Http::STALL_SECONDS));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(Http::STALL_SECONDS));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(Http::FLOOR_BYTES_PER_SECOND));
    Finish(curl_easy_perform(curl));
    if (!codings.empty()) {
        Decoded(DecodeContent(codings, TakeEncodedBody(), MostBodyBytes()));
    }
}

void Transfer::Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) {
        Fail("The answer is too large");
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        Fail(TIMED_OUT);
    } else if (result != CURLE_OK) {
        Fail(errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
    } else {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // An HTTP error is still a whole answer: a 404 keeps its status, headers and body beside
        // the error text, unlike what goes through Fail.
        if (response.IsHttpError()) {
            response.error = fmt::format("HTTP error {}", status);
        }
        // An answer to Head may name a coding without having a body to inflate.
        if (!response.body.empty()) {
            codings = response.Header("Content-Encoding").value_or("");
        }
        done = true;
        Detach();
    }
}

void Transfer::Age(double seconds) {
    if (done) {
        return;
    }
    age += seconds;
    slowFor += seconds;
    const curl_off_t moved = BytesMoved();
    // A transfer stalls when it moves less than the floor on average since it last moved enough. Before its first byte
    // only silence counts: the wait for a connection, a free slot or the server's first answer is no slow transfer.
    if (!moving && moved > 0) {
        moving = true;
        slowFor = 0;
    }
    // The floor is 1024 * 20 = 20480 bytes. A steady 2048 bytes a second reaches it about every 10
    // seconds and restarts the clock; 512 a second has moved only 10240 after 20 seconds and
    // fails.
    if (moved - bytesSeen >= Http::FLOOR_BYTES_PER_SECOND * Http::STALL_SECONDS) {
        bytesSeen = moved;
        slowFor = 0;
    }
    if (request.timeoutSeconds > 0 && age >= request.timeoutSeconds) {
        Fail(TIMED_OUT);
    } else if (slowFor >= Http::STALL_SECONDS) {
        Fail("The transfer stalled");
    }
}

std::size_t Transfer::MostBodyBytes() const {
    return Http::MostBytes(request.answer);
}

std::string Transfer::TakeEncodedBody() {
    return std::exchange(response.body, {});
}

void Transfer::Decoded(DecodedBody decoded) {
    // Cleared on both paths, since the client delivers an answer only once no coding is left.
    codings.clear();
    if (!decoded.error.empty()) {
        Fail(std::move(decoded.error));
    } else {
        response.body = std::move(decoded.body);
    }
}

curl_off_t Transfer::BytesMoved() const {
    curl_off_t sent = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    return sent + std::ssize(response.headers) + std::ssize(response.body);
}

void Transfer::Fail(std::string error) {
    Detach();
    codings.clear();
    // Replaces everything received, so the status returns to 0 and the end counts as a network
    // error, even when a 200 came but could not be decoded.
    response = {.url = request.url, .error = std::move(error)};
    done = true;
}

void Transfer::Detach() {
    if (multi != nullptr) {
        // The pointer is cleared as the handle leaves, so detaching again, as the destructor does
        // after Finish or Fail, has no effect.
        curl_multi_remove_handle(std::exchange(multi, nullptr), handle.get());
    }
}

}  // namespace engine
