#pragma once

#include "engine/data/DataError.h"
#include "engine/data/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The player's files. Paths and contents are std::string. Only Open, ReadStored and the home folders throw: any other
// failure is told by the result, and a failed change is logged as an error too. Apart from Open and Close, any thread
// may call.
class Files {
public:
    // Whether a new file must survive a power cut. Waiting for the disk is not worth it for what can be fetched again.
    enum class Durability { Synced, Disposable };

    // $HOME, or else the home that the system keeps for the user. Nothing when neither says.
    static std::optional<std::string> UserHome();
    // $XDG_DATA_HOME/NAME, or its usual place in the user's home. Nothing when there is no user's home.
    static std::optional<std::string> DefaultHome(std::string_view name);

    // Creates the home folder and takes its lock until Close or the end of the process. Throws DataError, worded for
    // the player, if the folder is not writable, if something other than a file stands at the lock's name, or if
    // another instance of the game holds it. Once the lock is taken, removes the drafts that a killed game left.
    static void Open(const std::string& home);
    static void Close();

    // Absolute, without a slash at the end. These throw std::logic_error while no home is open.
    static const std::string& Home();
    static std::string PersistentData();  // Saves, previews and web caches: the folder "game" of the home.

    // Nothing if the file is missing, cannot be read, or holds more than `limit` bytes; then none are read. Exists
    // tells those apart. A pipe or a device is never waited on: it counts as unreadable.
    static std::optional<std::string> Read(const std::string& path, std::size_t limit = SIZE_MAX);
    // For a file that the player's progress lives in. Nothing if it is missing, or a link that leads to no file.
    // Throws DataError if it is no file or holds more than `limit` bytes, and ReadError if the system refuses to read
    // it, which is no sign of damage.
    static std::optional<std::string> ReadStored(const std::string& path, std::size_t limit);

    // Writes a file so that it always holds either its old contents or the new ones, and creates its folder.
    // A file that already holds these bytes is left untouched. The bytes go to a draft beside it first, under a name
    // that nothing had; a failed write leaves no draft, and one that a killed write left is never read.
    static bool Replace(const std::string& path, std::string_view bytes, Durability durability = Durability::Synced);
    // Refuses a link, a pipe or a device at the name.
    static bool Append(const std::string& path, std::string_view bytes);

    // Writes a file under a name that nothing has yet, never over anything, and creates its folder. Like Replace, it
    // writes beside and leaves the file whole or absent, but on a file system without links, where it writes in
    // place. A name that is taken is not logged.
    enum class Creation { Created, NameTaken, Failed };
    static Creation Create(const std::string& path, std::string_view bytes);

    // Keeps a damaged file from being overwritten by renaming it to NAME.damaged (.damaged-2, and so on).
    // Returns the new path.
    static std::optional<std::string> MoveAside(const std::string& path);

    // True if the file is gone afterwards, also if it never was there.
    static bool Delete(const std::string& path);
    // With its parents.
    static bool CreateFolder(const std::string& path);

    static bool Exists(const std::string& path);  // A file, not a folder.
    // Anything but a folder: a file, a link, even a dangling one, a pipe or a device.
    static bool Occupied(const std::string& path);
    static bool FolderExists(const std::string& path);
    // The paths of the files directly in a folder, sorted.
    static std::vector<std::string> List(const std::string& folder);
    // When the file got its contents, in local time by the system's clock.
    static std::optional<DateTime> WriteTime(const std::string& path);

    // Joins with one slash. `name` is taken as relative even if it begins with a slash; ".." is not resolved.
    static std::string Join(std::string_view folder, std::string_view name);
    // For "a/b/doll.png": "a/b", "doll.png" and "doll".
    static std::string FolderOf(std::string_view path);
    static std::string NameOf(std::string_view path);
    static std::string StemOf(std::string_view path);
};

}  // namespace engine
