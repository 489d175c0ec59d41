#include "server/Files.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "server/Dates.h"

namespace server {
namespace {

namespace fs = std::filesystem;

std::string ContentTypeOf(const fs::path& file) {
    const auto extension = file.extension();
    if (extension == ".json") return "application/json; charset=utf-8";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg") return "image/jpeg";
    if (extension == ".html") return "text/html; charset=utf-8";
    if (extension == ".css") return "text/css; charset=utf-8";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

std::string LastModified(const fs::path& file) {
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    const auto seconds = std::chrono::floor<std::chrono::seconds>(written).time_since_epoch().count();
    return FormatUtc(seconds, "%a, %d %b %Y %H:%M:%S GMT");
}

}  // namespace

std::optional<fs::path> FindFile(const fs::path& folder, const std::string& requestPath) {
    if (requestPath.find('\0') != std::string::npos) return std::nullopt;

    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(root / fs::path(requestPath).relative_path(), error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;

    const bool inside = std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
    return inside ? std::optional(file) : std::nullopt;
}

Response FileResponse(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("Cannot read " + file.filename().string());
    }
    return {.body = std::move(bytes),
            .contentType = ContentTypeOf(file),
            .headers = {{"Last-Modified", LastModified(file)}}};
}

}  // namespace server
