/*
 * Turns text into a normal-form address through curl's URL parser, and escapes or unescapes single
 * parts of one. Parse and Resolve both end in Build, which lets curl join and check the pieces,
 * then reads each part back out so that the stored text and the stored parts agree.
 */
#include "engine/net/Url.h"

#include "engine/data/Strings.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

// Curl allocates the text it hands out, so it is owned here and released with curl_free. A part
// that is absent gives an empty string.
std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    const CurlText owned(text, curl_free);
    return owned ? owned.get() : "";
}

// Only what follows the host is escaped here; a blank in the host must still fail.
std::string EscapeAfterHost(std::string_view address) {
    const std::size_t slashes = address.find("://");
    // With a scheme but nothing after the host, this is npos and no byte is escaped. Without a
    // scheme the text is taken as relative and escaped from its first byte: "a b" becomes "a%20b".
    const std::size_t start = slashes == std::string_view::npos ? 0 : address.find_first_of("/?#", slashes + 3);
    std::string escaped;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const auto byte = static_cast<unsigned char>(address[i]);
        const bool needsEscape = i >= start && (byte == ' ' || byte >= 0x80);
        escaped += needsEscape ? fmt::format("%{:02X}", byte) : std::string(1, address[i]);
    }
    return escaped;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    return Build(nullptr, text);
}

std::optional<Url> Url::Resolve(std::string_view reference) const {
    return IsBlank(reference) ? *this : Build(this, reference);
}

std::optional<Url> Url::Build(const Url* base, std::string_view reference) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    const auto set = [&](CURLUPart part, const std::string& value) {
        // c_str() would end at a zero byte and silently shorten the address, so such a text is
        // refused.
        return value.find('\0') == std::string::npos &&
               curl_url_set(parts.get(), part, value.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    };
    // Setting a URL over one that is already there resolves it as a reference. Without a base, a
    // relative text has nothing to resolve against and fails.
    if ((base != nullptr && !set(CURLUPART_URL, base->text)) || !set(CURLUPART_URL, EscapeAfterHost(Trim(reference)))) {
        return std::nullopt;
    }
    Url url;
    url.scheme = PartOf(parts.get(), CURLUPART_SCHEME);
    url.host = ToLower(PartOf(parts.get(), CURLUPART_HOST));
    url.path = PartOf(parts.get(), CURLUPART_PATH);
    url.query = PartOf(parts.get(), CURLUPART_QUERY);
    // Written back in lower case before the full text is read, or ToString would keep the capitals
    // that Host has lost.
    if (!url.host.empty()) {
        set(CURLUPART_HOST, url.host);
    }
    url.text = PartOf(parts.get(), CURLUPART_URL, CURLU_NO_DEFAULT_PORT);
    // Cache files are named after the path, so this does not rest on the library alone.
    if (Contains(url.path + "/", "/../")) {
        return std::nullopt;
    }
    return url;
}

std::string Url::Escape(std::string_view text) {
    const CurlText escaped(curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())),
                           curl_free);
    return escaped ? escaped.get() : "";
}

std::string Url::Unescape(std::string_view text) {
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, std::string(text).c_str(), static_cast<int>(text.size()), &size),
                         curl_free);
    // Built with the size, since the unescaped bytes may include a zero.
    return plain ? std::string(plain.get(), static_cast<std::size_t>(size)) : "";
}

bool Url::IsLoopback() const {
    // Keeps out names such as "127.example.com", which begin like a loopback address but are not
    // numeric.
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

}  // namespace engine
