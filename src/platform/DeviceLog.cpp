/*
 * Appends one JSON line for each call to the file whose path Open stored. An empty path is the
 * closed state, and Write checks it before it builds anything.
 */
#include "platform/DeviceLog.h"

#include "engine/data/Clock.h"
#include "engine/data/Files.h"

namespace platform {
namespace {

std::string logPath;

}  // namespace

void DeviceLog::Open(std::string path) {
    logPath = std::move(path);
}

void DeviceLog::Close() {
    logPath.clear();
}

void DeviceLog::Write(std::string_view call, const engine::Json& details) {
    if (logPath.empty()) {
        return;
    }
    engine::Json line;
    line.Set("time", engine::Clock::Now().ToString()).Set("call", call);
    for (const engine::JsonMember& member : details.Members()) {
        line.Set(member.key, member.value);
    }
    engine::Files::Append(logPath, line.Dump() + "\n");
}

}  // namespace platform
