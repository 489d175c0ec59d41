// Json to and from text. This is the one file that pays for the parser's header.
#include "engine/data/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <unordered_map>

namespace engine {

// Builds a Json from the parser's events, whose names the parser dictates.
// NOLINTBEGIN(readability-identifier-naming)
class JsonBuilder {
public:
    JsonBuilder(std::string_view sourceName, std::size_t maxEntries) : sourceName(sourceName), maxEntries(maxEntries) {}

    Json TakeResult() { return std::move(result); }

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    // The parser sends integers without a minus sign here. One above the int64 range, such as
    // 9223372036854775808, is kept as a double and may lose its last digits.
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string& /*spelling*/) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t& /*value*/) { return Add({}); }
    bool start_object(std::size_t /*size*/) { return Begin(Json::Object()); }
    bool start_array(std::size_t /*size*/) { return Begin(Json::Array()); }
    bool end_object() { return End(); }
    bool end_array() { return End(); }
    // The name waits in the innermost container until its value is complete. A nested object has a
    // container of its own, so its keys do not disturb the name waiting outside.
    bool key(std::string& name) {
        open.back().key = std::move(name);
        return true;
    }
    // Throwing leaves the parser at once, so Parse need not look at its result. The library's
    // message starts with a bracketed identifier, which is cut off up to "] "; the rest may quote
    // the document and is kept to 200 bytes.
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const std::exception& error) {
        constexpr std::size_t LONGEST_REASON = 200;
        const std::string_view reason = error.what();
        throw DataError(sourceName, reason.substr(reason.find("] ") + 2, LONGEST_REASON));
    }

private:
    struct Container {
        Json value;
        std::string key;
        std::unordered_map<std::string, std::size_t> places;  // Keeps a huge object from taking quadratic time.
    };

    bool Begin(Json container) {
        // Checked before the push, so 128 containers may be open and the 129th throws. Writing and
        // destroying a Json recurse once per level, and this bounds them.
        if (std::ssize(open) >= Json::MAX_DEPTH) {
            throw DataError(sourceName, "nested too deeply");
        }
        open.push_back({std::move(container), {}, {}});
        return true;
    }

    bool End() {
        // Taken off the stack first, so that Add sees the parent, or an empty stack for the
        // outermost container, whose value becomes the result. A nested container thus joins its
        // parent only when it closes.
        Json finished = std::move(open.back().value);
        open.pop_back();
        return Add(std::move(finished));
    }

    bool Add(Json value) {
        // With a limit of 2 the third entry throws. Once an object is full a repeated key throws
        // as well, because this test comes before the lookup.
        if (!open.empty() && open.back().value.Size() >= maxEntries) {
            throw DataError(sourceName, fmt::format("a list holds more than {} entries", maxEntries));
        }
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().value.IsArray()) {
            open.back().value.Push(std::move(value));
        } else {
            AddMember(open.back(), std::move(value));
        }
        return true;
    }

    static void AddMember(Container& object, Json value) {
        constexpr std::size_t SCANNED_MEMBERS = 16;
        std::vector<JsonMember>& members = object.value.members;
        if (members.size() < SCANNED_MEMBERS) {
            object.value.Set(object.key, std::move(value));
            return;
        }
        // The index lags behind: the first call with 16 members enters places 0 to 15, later ones
        // just what was pushed since. Keys in the members are unique, so the size of the index is
        // the position of the first member not yet entered.
        for (std::size_t i = object.places.size(); i < members.size(); ++i) {
            object.places.emplace(members[i].key, i);
        }
        if (const auto place = object.places.find(object.key); place != object.places.end()) {
            // The last value wins, in the place where the key first stood.
            members[place->second].value = std::move(value);
        } else {
            members.push_back({std::move(object.key), std::move(value)});
        }
    }

    std::string_view sourceName;
    std::size_t maxEntries;
    std::vector<Container> open;
    Json result;
};
// NOLINTEND(readability-identifier-naming)

namespace {

class JsonWriter {
public:
    explicit JsonWriter(Json::Style style) : pretty(style == Json::Style::Pretty) {}

    std::string TakeText() { return std::move(out); }

    void Write(const Json& json) {
        switch (json.GetType()) {
            case Json::Type::Null:
                out += "null";
                break;
            case Json::Type::Bool:
                out += json.AsBool() ? "true" : "false";
                break;
            case Json::Type::Integer:
                out += std::to_string(json.AsInt64());
                break;
            case Json::Type::Number:
                WriteNumber(json.AsDouble());
                break;
            case Json::Type::String:
                WriteString(json.AsString());
                break;
            case Json::Type::Array:
                WriteList('[', json.Items(), ']');
                break;
            case Json::Type::Object:
                WriteList('{', json.Members(), '}');
                break;
        }
    }

private:
    static constexpr std::size_t INDENT = 4;

    void Write(const JsonMember& member) {
        WriteString(member.key);
        out += pretty ? ": " : ":";
        Write(member.value);
    }

    template <class Entry>
    void WriteList(char opening, const std::vector<Entry>& entries, char closing) {
        out += opening;
        ++depth;
        for (const Entry& entry : entries) {
            if (&entry != entries.data()) {
                out += ',';
            }
            BreakLine();
            Write(entry);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened it. An empty list stays "[]" even when pretty.
        --depth;
        if (!entries.empty()) {
            BreakLine();
        }
        out += closing;
    }

    void BreakLine() {
        if (pretty) {
            out.append("\n").append(depth * INDENT, ' ');
        }
    }

    void WriteNumber(double value) {
        // Left to itself, to_chars takes the shorter form and writes 100000 as 1e+05; in this
        // range the digits are spelled out instead.
        const bool plain = std::abs(value) >= 1e-5 && std::abs(value) < 1e15;
        char digits[40];
        const auto written = plain ? std::to_chars(digits, std::end(digits), value, std::chars_format::fixed)
                                   : std::to_chars(digits, std::end(digits), value);
        const std::string_view spelling(digits, written.ptr);
        out += spelling;
        // 3.0 comes out as "3" and would be read back as an integer, so it becomes "3.0". "1e+20"
        // already reads as a floating number.
        if (spelling.find_first_of(".e") == std::string_view::npos) {
            out += ".0";
        }
    }

    void WriteString(const std::string& text) {
        const auto needsNoEscape = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(text, needsNoEscape)) {
            out.append("\"").append(text).append("\"");
        } else {
            // The false leaves valid UTF-8 unescaped. Without the replace handler the library
            // would throw on broken UTF-8.
            out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    bool pretty;
    std::size_t depth = 0;
    std::string out;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view sourceName) {
    return Parse(text, sourceName, {});
}

Json Json::Parse(std::string_view text, std::string_view sourceName, JsonLimits limits) {
    constexpr bool WHOLE_TEXT = true;
    constexpr bool SKIP_COMMENTS = true;
    if (text.size() > limits.bytes) {
        throw DataError(sourceName, fmt::format("longer than {} bytes", limits.bytes));
    }
    JsonBuilder builder(sourceName, limits.entries);
    // Text after the value is an error as well. The callbacks either return true or throw, so
    // coming back from here means a finished result.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, WHOLE_TEXT, SKIP_COMMENTS);
    return builder.TakeResult();
}

std::string Json::Dump(Style style) const {
    JsonWriter writer(style);
    writer.Write(*this);
    return writer.TakeText();
}

}  // namespace engine
