#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

// What may stand at a file's name in its place, each made at a path by a call that gives 0 as the system's calls do: a
// pipe, a link to OUTSIDE and a folder.
inline std::map<std::string, std::function<int(const std::string&)>> StandInsForAFile(std::string outside) {
    return {
        {"pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0600); }},
        {"link", [outside](const std::string& path) { return symlink(outside.c_str(), path.c_str()); }},
        {"folder", [](const std::string& path) { return mkdir(path.c_str(), 0700); }},
    };
}
