/*
 * Copies a document piece by piece, putting values in place of the double braces that it knows.
 * TimeReader reads a placeholder from left to right: an anchor word, then offsets, then a format.
 * An unknown word gives nothing and the text stays, whereas an error after a known word throws.
 */
#include "server/Placeholders.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "server/Dates.h"

namespace server {
namespace {

// Reads what stands between the braces of a time placeholder.
class TimeReader {
public:
    explicit TimeReader(std::string_view placeholder) : placeholder(placeholder), rest(placeholder) {}

    std::optional<std::string> Fill(std::int64_t now) {
        auto time = Anchor(now);
        // For "week+7d-1s" the anchor is Monday's midnight, and the two offsets move it to the
        // last second of that week. Offset either consumes text or throws, so the loop ends.
        if (!time) return std::nullopt;
        while (!rest.empty() && !rest.starts_with('|')) *time += Offset();

        if (!Take("|")) return FormatUtc(*time);
        return rest == "unix" ? std::to_string(*time) : FormatUtc(*time, std::string(rest));
    }

private:
    std::optional<std::int64_t> Anchor(std::int64_t now) {
        // Takes the leading small letters, so "nowhere" is one unknown word and not "now" with a
        // malformed rest.
        const auto word = rest.substr(0, rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        rest.remove_prefix(word.size());
        if (word == "now") return now;
        if (word == "today") return PeriodStart(now, DAY);
        if (word == "week") return PeriodStart(now, WEEK);
        if (word != "every") return std::nullopt;

        const auto period = Duration();
        if (period == 0) Refuse();
        return PeriodStart(now, period);
    }

    std::int64_t Offset() {
        if (Take("+")) return Duration();
        if (Take("-")) return -Duration();
        Refuse();
    }

    std::int64_t Duration() {
        std::uint32_t count = 0;
        // Reading an unsigned number refuses a second sign, as in "+-1d", and anything above
        // 4294967295.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
        if (error != std::errc()) Refuse();
        rest.remove_prefix(end - rest.data());

        if (Take("d")) return count * DAY;
        if (Take("h")) return count * HOUR;
        if (Take("m")) return count * MINUTE;
        if (Take("s")) return count;
        Refuse();
    }

    bool Take(std::string_view text) {
        if (!rest.starts_with(text)) return false;
        rest.remove_prefix(text.size());
        return true;
    }

    [[noreturn]] void Refuse() const {
        throw std::invalid_argument("Malformed placeholder {{" + std::string(placeholder) + "}}");
    }

    std::string_view placeholder;
    std::string_view rest;
};

}  // namespace

std::string FillPlaceholders(std::string_view document, std::string_view baseUrl, std::int64_t now) {
    std::string filled;
    for (auto close = document.find("}}"); close != document.npos; close = document.find("}}")) {
        std::optional<std::string> value;
        // The nearest opening braces count: in "{{a {{now}}" only the inner part is filled.
        const auto open = document.rfind("{{", close);
        if (open != document.npos) {
            const auto placeholder = document.substr(open + 2, close - open - 2);
            value = placeholder == "base" ? std::string(baseUrl) : TimeReader(placeholder).Fill(now);
        }
        // Without a value, the text is copied up to and including its closing braces.
        filled += document.substr(0, value ? open : close + 2);
        filled += value.value_or("");
        // The search goes on behind the braces, so a filled value is never itself searched for
        // placeholders.
        document.remove_prefix(close + 2);
    }
    return filled.append(document);
}

}  // namespace server
