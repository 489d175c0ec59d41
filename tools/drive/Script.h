#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

// Why a script cannot be read or one of its lines does not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One command of a script. The accessors throw Failure for an argument that is missing or malformed.
struct Line {
    std::string origin;  // "file:number"
    std::string text;
    std::string command;
    std::vector<std::string> arguments;

    bool Has(size_t index) const { return index < arguments.size(); }
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    // The arguments from the index on, joined by single spaces.
    std::string Rest(size_t index) const;
    std::filesystem::path PathBesideScript(size_t index) const;
};

using Script = std::vector<Line>;

// Both give a flat list, with includes read and repeats unrolled. The path "-" is standard input.
Script ReadScript(const std::filesystem::path& path);
Script ParseScript(std::string_view text, const std::filesystem::path& origin = "script");

}  // namespace drive
