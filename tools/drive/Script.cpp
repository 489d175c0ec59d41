/*
 * Turns script text into a flat list of commands. A Parser goes through the text row by row,
 * splits a row into words and acts on include, repeat and end at once, so none of these three
 * reaches the list. An include is parsed by a nested Parser and its lines are spliced in; a repeat
 * is remembered as a position in the list and unrolled when its end comes. A Failure raised on the
 * way gains the file and row it passed through. The arguments of other commands are checked later,
 * when a command asks a Line for them.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace drive {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 16;
constexpr size_t MAX_LINES = 1'000'000;

// Double quotes keep spaces anywhere in a word. Single quotes do so for a whole word, which suits JSON.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    // An absent word becomes an empty one first, so a letter can open a word as well as extend it.
    const auto append = [&word](char letter) { word = std::move(word).value_or("") + letter; };
    char quote = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        // Escapes work within double quotes alone: \n is a line break, and a backslash before
        // another character yields that character. Within single quotes a backslash stays, so JSON
        // keeps its own escapes.
        if (quote == '"' && letter == '\\' && at + 1 < text.size()) {
            const char escaped = text[++at];
            append(escaped == 'n' ? '\n' : escaped);
        } else if (quote != 0) {
            if (letter == quote) {
                quote = 0;
            } else {
                append(letter);
            }
        } else if (letter == ' ' || letter == '\t' || letter == '\r') {
            if (word) words.push_back(*word);
            word.reset();
        } else if (letter == '#' && !word) {
            // A hash starts a comment only between words. In Row#2 it stays in the word, where
            // Target reads it as an ordinal.
            break;
        } else if (letter == '"' || (letter == '\'' && !word)) {
            quote = letter;
            // The word exists from the opening quote on, so "" gives an empty argument and not
            // none.
            word = word.value_or("");
        } else {
            append(letter);
        }
    }
    if (quote != 0) throw Failure("a quote is never closed");
    if (word) words.push_back(*word);
    return words;
}

std::string ReadAll(std::istream& stream) {
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    // On Linux a stream may open a directory without complaint, so that case is ruled out
    // separately.
    if (!file || std::filesystem::is_directory(path)) throw Failure(fmt::format("cannot read {}", path.string()));
    return ReadAll(file);
}

class Parser {
public:
    Parser(std::filesystem::path origin, int depth) : origin(std::move(origin)), depth(depth) {}

    Script Parse(std::string_view text) {
        std::istringstream stream{std::string(text)};
        int number = 0;
        for (std::string row; std::getline(stream, row);) {
            const std::string place = fmt::format("{}:{}", origin.string(), ++number);
            try {
                Add(place, row);
            } catch (const Failure& failure) {
                // Nested includes chain their places, outermost first, as in "main:3: part:1: a
                // quote is never closed".
                throw Failure(fmt::format("{}: {}", place, failure.what()));
            }
        }
        // Open loops belong to one Parser, so a repeat must end in the file that began it.
        if (!loops.empty()) throw Failure(fmt::format("{}: repeat has no end", loops.back().origin));
        return std::move(script);
    }

private:
    struct Loop {
        std::string origin;
        size_t first;
        double count;
    };

    void Add(const std::string& place, const std::string& row) {
        const std::vector<std::string> words = SplitWords(row);
        if (words.empty()) return;
        Line line{place, row.substr(row.find_first_not_of(" \t")), words.front(), {words.begin() + 1, words.end()}};
        if (line.command == "include") {
            Include(line.PathBesideScript(0));
        } else if (line.command == "repeat") {
            // The loop's body starts at the present end of the list. Its count is read here, so a
            // bad number is reported at the repeat and not at its end.
            loops.push_back({place, script.size(), line.Number(0)});
        } else if (line.command == "end") {
            Unroll();
        } else {
            script.push_back(std::move(line));
        }
    }

    void Include(const std::filesystem::path& path) {
        // The outermost parser has depth 0, so includes may nest 16 deep and the next one is
        // refused.
        if (depth == MAX_INCLUDE_DEPTH) throw Failure("includes go round in a circle");
        const Script included = Parser(path, depth + 1).Parse(ReadFile(path));
        script.insert(script.end(), included.begin(), included.end());
    }

    void Unroll() {
        if (loops.empty()) throw Failure("end has no repeat");
        const Loop loop = loops.back();
        loops.pop_back();
        // The body is copied before the list is cut back to where it began. A count of 0 therefore
        // leaves nothing of it, and 2.5 gives two rounds. Inner loops end first, so their lines
        // are already unrolled here.
        const Script body(script.begin() + static_cast<ptrdiff_t>(loop.first), script.end());
        script.resize(loop.first);
        // An empty body would never reach MAX_LINES, so a huge count would go on spinning; any
        // other body hits that limit first.
        for (int round = 1; round <= loop.count && !body.empty(); ++round) {
            script.insert(script.end(), body.begin(), body.end());
            if (script.size() > MAX_LINES) throw Failure("the script is too long");
        }
    }

    std::filesystem::path origin;
    int depth;
    Script script;
    std::vector<Loop> loops;
};

}  // namespace

const std::string& Line::Word(size_t index) const {
    if (!Has(index)) throw Failure(fmt::format("{} lacks an argument", command));
    return arguments[index];
}

double Line::Number(size_t index) const {
    std::string_view word = Word(index);
    // from_chars accepts a leading minus but no plus.
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The end must be reached, or "5s" would pass as 5. from_chars also reads "inf" and "nan",
    // hence the test for a finite value.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        throw Failure(fmt::format("\"{}\" is not a number", Word(index)));
    }
    return number;
}

std::string Line::Rest(size_t index) const {
    std::string rest = Word(index);
    while (Has(++index)) rest += " " + arguments[index];
    return rest;
}

std::filesystem::path Line::PathBesideScript(size_t index) const {
    // The origin ends in ":number", but parent_path drops the whole last part, so "dir/a:12" gives
    // "dir". An absolute argument replaces the folder altogether.
    return std::filesystem::path(origin).parent_path() / Word(index);
}

Script ReadScript(const std::filesystem::path& path) {
    return path == "-" ? ParseScript(ReadAll(std::cin), "input") : ParseScript(ReadFile(path), path);
}

Script ParseScript(std::string_view text, const std::filesystem::path& origin) {
    return Parser(origin, 0).Parse(text);
}

}  // namespace drive
