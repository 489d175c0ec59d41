/*
 * Checks and changes files in the app's home folder on behalf of a script. Paths are taken
 * relative to that folder, except the source of a copy, which lies beside the script. The checks
 * and the deletion find their files by name pattern, except the JSON check, which like the writes
 * and the blocking takes one exact path. Trouble is reported by throwing Failure.
 */
#include <algorithm>
#include <filesystem>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Target.h"
#include "engine/data/Color.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Preferences.h"
#include "engine/data/Strings.h"
#include "engine/render/Picture.h"

namespace drive {
namespace {

using engine::Files;
using engine::Json;

std::string InHome(const std::string& path) {
    return Files::Join(Files::Home(), path);
}

// The file's name may hold stars.
std::vector<std::string> FilesLike(const std::string& pattern) {
    // Stars work in the last part of the path only: the folder is taken literally and listed, then
    // its entries are sieved by name.
    std::vector<std::string> paths = Files::List(Files::FolderOf(InHome(pattern)));
    std::erase_if(paths,
                  [&](const auto& path) { return !MatchesPattern(Files::NameOf(path), Files::NameOf(pattern)); });
    return paths;
}

std::string Read(const std::string& path) {
    const auto contents = Files::Read(path);
    if (!contents) throw Failure(fmt::format("cannot read {}", path));
    return *contents;
}

void Write(Driver& driver, const std::string& name, const std::string& contents) {
    if (!Files::Replace(InHome(name), contents)) throw Failure("cannot write it");
    // Preferences written before launch are opened again from the new file, so that the app starts
    // with them. Once it is launched, only the file changes.
    if (name == engine::Engine::PREFERENCES_FILE && !driver.App().IsLaunched()) engine::Preferences::Open(InHome(name));
}

// A pointer goes on into a string that holds a document, as many preferences do.
Json Follow(Json value, const std::string& pointer) {
    // Empty parts are dropped, so "/" or an empty pointer gives the whole document.
    for (const std::string& escaped : engine::Split(pointer, '/', engine::EmptyParts::Drop)) {
        // "~1" has to be undone before "~0". The key "~01" stands for "~1", and the other order
        // would turn it into "/".
        const std::string key = engine::ReplaceAll(engine::ReplaceAll(escaped, "~1", "/"), "~0", "~");
        // A string is parsed only when a further step leads into it, so a pointer that ends at the
        // string gives the string itself. With {"a": "[5,6]"}, "/a/1" gives 6 and "/a/length"
        // gives 2.
        if (value.IsString()) value = Json::Parse(value.AsString(), pointer);
        // A key that is no number becomes -1, which the range check below turns away.
        const int index = engine::ParseInt(key).value_or(-1);
        if (value.Has(key)) {
            value = value[key];
        } else if (value.IsArray() && key == "length") {
            value = value.Size();
        } else if (value.IsArray() && index >= 0 && static_cast<size_t>(index) < value.Size()) {
            value = value.Items()[index];
        } else {
            throw Failure(fmt::format("there is no \"{}\"", key));
        }
    }
    return value;
}

void ExpectFile(Driver& /*driver*/, const Line& line) {
    const std::vector<std::string> paths = FilesLike(line.Word(0));
    if (paths.empty()) throw Failure("there is no such file");
    const auto holdsText = [&](const auto& path) { return engine::Contains(Read(path), line.Rest(1)); };
    // With several matches it is enough that one of them holds the text.
    if (line.Has(1) && std::ranges::none_of(paths, holdsText)) throw Failure("the file lacks that text");
}

void ExpectNoFile(Driver& /*driver*/, const Line& line) {
    const std::vector<std::string> paths = FilesLike(line.Word(0));
    if (!paths.empty()) throw Failure(fmt::format("there is {}", paths.front()));
}

void ExpectJson(Driver& /*driver*/, const Line& line) {
    const Json value = Follow(Json::Parse(Read(InHome(line.Word(0))), line.Word(0)), line.Word(1));
    const std::string wanted = line.Rest(2);
    // A string is matched as a pattern against the bare words, without quotes. Other values are
    // compared as parsed JSON, so spacing in the script does not matter there.
    const bool holds =
        value.IsString() ? MatchesPattern(value.AsString(), wanted) : value == Json::Parse(wanted, "VALUE");
    if (!holds) throw Failure("it is " + value.Dump());
}

// A colour is in a picture when it covers a thousandth of it, so that a stray pixel of an edge does not count. The
// digits come without their "#", which would begin a comment.
bool ShowsColour(const engine::Picture& picture, const std::string& hex) {
    const auto colour = engine::Color::ParseHtml("#" + hex);
    if (!colour) throw Failure(fmt::format("\"{}\" is no colour", hex));
    // Pixels are compared as bytes and must agree exactly in all four channels, alpha included.
    const engine::Pixel wanted{engine::ChannelToByte(colour->r), engine::ChannelToByte(colour->g),
                               engine::ChannelToByte(colour->b), engine::ChannelToByte(colour->a)};
    constexpr std::ptrdiff_t SHARE = 1000;
    // Multiplying the count instead of dividing the total avoids rounding: a picture of 200x100
    // has 20000 pixels, so 20 of the colour suffice and 19 do not.
    return std::ranges::count(picture.Pixels(), wanted) * SHARE >= std::ssize(picture.Pixels());
}

void ExpectPicture(Driver& /*driver*/, const Line& line) {
    const std::vector<std::string> paths = FilesLike(line.Word(0));
    if (paths.empty()) throw Failure("there is no such file");
    // Where the pattern fits several files, only the first one listed is looked at.
    const auto picture = engine::Picture::Decode(Read(paths.front()), line.Word(0));
    const std::string size = fmt::format("{}x{}", picture.Width(), picture.Height());
    // The size is compared as text, so it has to be written just as it is formatted here, such as
    // 640x480.
    if (size != line.Word(1)) throw Failure("it is " + size);
    if (line.Has(2) && !ShowsColour(picture, line.Word(2))) throw Failure("it shows little or nothing of that colour");
}

void WriteFile(Driver& driver, const Line& line) {
    Write(driver, line.Word(0), line.Rest(1));
}

void CopyFile(Driver& driver, const Line& line) {
    Write(driver, line.Word(1), Read(line.PathBesideScript(0)));
}

void DeleteFile(Driver& /*driver*/, const Line& line) {
    // No match is no failure, so a script can clear files that may not be there.
    for (const std::string& path : FilesLike(line.Word(0))) Files::Delete(path);
}

// A folder in the file's place, which no file can be renamed over, fails every write of it as a full disk would,
// while the files beside it can still be written.
void BlockFile(Driver& /*driver*/, const Line& line) {
    const std::string path = InHome(line.Word(0));
    // The order matters: the folder can take the name only once the file has left it. The file
    // inside keeps the folder from being empty, so that an ordinary removal of an empty folder
    // cannot clear the way.
    if (!Files::Delete(path) || !Files::CreateFolder(path) || !Files::Replace(Files::Join(path, "blocker"), "")) {
        throw Failure("cannot put a folder in its place");
    }
}

void UnblockFile(Driver& /*driver*/, const Line& line) {
    const std::string path = InHome(line.Word(0));
    // Without this check the removal below would also delete an ordinary file of that name.
    if (!Files::FolderExists(path)) throw Failure("it is not blocked");
    std::error_code error;
    // The overload with an error code does not throw for file system errors, so they can be passed
    // on as a Failure.
    std::filesystem::remove_all(path, error);
    if (error) throw Failure("cannot take the folder away: " + error.message());
}

const Command COMMANDS[]{
    {"expect-file", "PATH [TEXT...]", ExpectFile, CommandKind::Preparing},
    {"expect-no-file", "PATH", ExpectNoFile, CommandKind::Preparing},
    {"expect-json", "PATH /POINTER VALUE...", ExpectJson, CommandKind::Preparing},
    {"expect-picture", "PATH WxH [RRGGBB]", ExpectPicture, CommandKind::Preparing},
    {"write-file", "PATH TEXT...", WriteFile, CommandKind::Preparing},
    {"copy-file", "SOURCE PATH", CopyFile, CommandKind::Preparing},
    {"delete-file", "PATH", DeleteFile, CommandKind::Preparing},
    {"block-file", "PATH", BlockFile, CommandKind::Preparing},
    {"unblock-file", "PATH", UnblockFile, CommandKind::Preparing},
};

}  // namespace
}  // namespace drive
