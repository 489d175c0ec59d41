#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An absolute address in its normal form: scheme and host in lower case, no default port, "." and ".." resolved,
// blanks and non-ASCII bytes of the path escaped. Any scheme parses; Http fetches only those for which IsWeb holds.
class Url {
public:
    // Nothing for a text that is no absolute address.
    static std::optional<Url> Parse(std::string_view text);
    // An address that may be relative to this one.
    std::optional<Url> Resolve(std::string_view reference) const;

    // Escapes every byte but letters, digits and "-._~", for use as one path segment or query value.
    static std::string Escape(std::string_view text);
    // Malformed escapes stay as they are. Never use the result as a file path: it may hold "/" and "..".
    static std::string Unescape(std::string_view text);

    const std::string& ToString() const { return text; }
    const std::string& Scheme() const { return scheme; }
    const std::string& Host() const { return host; }
    // Begins with a slash, keeps its escapes and has no ".." segment.
    const std::string& Path() const { return path; }
    // Without the question mark.
    const std::string& Query() const { return query; }

    bool IsWeb() const { return scheme == "http" || scheme == "https"; }
    bool IsLoopback() const;

    bool operator==(const Url&) const = default;

private:
    static std::optional<Url> Build(const Url* base, std::string_view reference);

    std::string text;
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;
};

}  // namespace engine
