#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// An empty folder that is deleted with all its contents at the end of the scope.
class TempFolder {
public:
    TempFolder() {
        if (mkdtemp(path.data()) == nullptr) {
            throw std::runtime_error("Cannot create " + path);
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path = std::filesystem::temp_directory_path() / "pimbo-test-XXXXXX";
};
