/*
 * Turns the arguments of the game and of the script driver into Options and, where the program
 * should stop, an exit code. Both entry points register the shared options first, adjust or add
 * their own, and parse last. Values are written straight into the Options while they are read, so
 * they may be partly filled when the parsing fails, and a caller must look at exitCode before
 * using them.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/data/Files.h"
#include "engine/net/Url.h"

namespace app {
namespace {

constexpr int USAGE_ERROR = 2;

// `read` says whether it understood the text.
void AddChecked(CLI::App& parser, const std::string& name, const std::string& shape, const std::string& help,
                const std::function<bool(const std::string&)>& read) {
    // Captured by value, since the parser keeps this function after AddChecked has returned. A
    // ValidationError is a ParseError, so Parse catches it.
    const auto check = [=](const std::string& text) {
        if (!read(text)) throw CLI::ValidationError(name, "\"" + text + "\" is not a usable " + shape);
    };
    parser.add_option_function<std::string>(name, check, help)->type_name(shape);
}

void AddSharedOptions(CLI::App& parser, Options& options) {
    parser.add_option("--home", options.home, "Where saves, settings and photos are kept")->type_name("DIR");
    AddChecked(parser, "--server", "URL", "Use this server instead of the built-in one", [&options](const auto& text) {
        const auto url = engine::Url::Parse(text);
        // Cuts every slash at the end: "host//" becomes "host". For a text of slashes alone, npos
        // + 1 wraps to 0 and the result is empty.
        options.server = text.substr(0, text.find_last_not_of('/') + 1);
        // Every path is put after the address, so a query or a fragment there would swallow it.
        return url && url->IsWeb() && text.find_first_of("?#") == std::string::npos;
    });
    AddChecked(parser, "--size", "WxH", "The window's size, such as 540x960", [&options](const auto& text) {
        options.size = engine::WindowSize::Parse(text);
        return options.size.has_value();
    });
    parser.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
}

std::optional<int> Parse(CLI::App& parser, int count, const char* const* arguments) {
    try {
        parser.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0. The library's other codes
        // all become USAGE_ERROR.
        return parser.exit(error) == 0 ? 0 : USAGE_ERROR;
    }
}

}  // namespace

CommandLine CommandLine::ForGame(int count, const char* const* arguments) {
    CommandLine line;
    CLI::App parser("Pimbo Dolls: dress up dolls and keep them in your cabinet.", "pimbo-dolls");
    AddSharedOptions(parser, line.options);
    // Shown only: left empty, the option keeps photos in the Pictures folder rather than in the home.
    if (const auto home = engine::Files::DefaultHome(GAME_FOLDER)) parser.get_option("--home")->default_str(*home);
    line.exitCode = Parse(parser, count, arguments);
    return line;
}

CommandLine CommandLine::ForDriver(int count, const char* const* arguments) {
    CommandLine line;
    Options& options = line.options;
    options.scripted = true;
    CLI::App parser("Plays Pimbo Dolls from a script, without a display. See docs/driving.md.", "pimbo-drive");
    AddSharedOptions(parser, options);
    // get_option throws for a name that was not added, so the shared options have to come first.
    parser.get_option("--home")->required();
    parser.add_option("--seed", options.seed, "Fixes every random draw")->type_name("N");
    AddChecked(parser, "--now", "DATE", "The time to start at, as \"yyyy-MM-dd HH:mm:ss\"",
               [&options](const auto& text) {
                   options.now = engine::DateTime::Parse(text);
                   // An unreadable date leaves `now` empty, and the parsing ends in a complaint.
                   return options.now.has_value();
               });
    parser.add_option("script", line.script, "The script's file, or - for standard input")->required();
    line.exitCode = Parse(parser, count, arguments);
    return line;
}

}  // namespace app
