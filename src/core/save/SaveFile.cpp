#include "core/save/SaveFile.h"

#include "core/logging/DebugLog.h"
#include "core/records/AdditionalDollData.h"
#include "core/records/DollData.h"
#include "engine/data/Files.h"
#include "engine/data/Record.h"

namespace core {

using engine::Files;

std::optional<SaveData> SaveFile::Read() {
    const bool exists = Files::Exists(path);
    // A full disk may have kept the copy from taking the place of a save that was set aside.
    if (!exists && !Files::Exists(path + ".damaged")) {
        return std::nullopt;
    }
    DebugLog::Log("Нужно загрузить сохранённое состояние.");
    auto data = exists ? ReadOrMoveAside(path) : std::nullopt;
    if (!data && Files::Exists(copyPath)) {
        data = ReadOrMoveAside(copyPath);
    }
    return data;
}

std::optional<SaveData> SaveFile::ReadOrMoveAside(const std::string& file) {
    const std::string text = Files::Read(file).value_or("");
    DebugLog::Log("dataString: " + text);
    try {
        auto data = engine::FromJson<SaveData>(text, file);
        DebugLog::Log("saveData LOADED");
        // Mends whichever of the two files is missing or behind.
        WriteText(text);
        return data;
    } catch (const engine::DataError& error) {
        engine::LogWarning("The save is damaged and is set aside: {}", error.what());
        if (!Files::MoveAside(file)) {
            blockedByDamagedFile = true;
        }
        return std::nullopt;
    }
}

void SaveFile::Write(const SaveData& data) const {
    WriteText(engine::ToJson(data));
}

void SaveFile::WriteText(const std::string& text) const {
    if (blockedByDamagedFile) {
        engine::LogError("Cannot save: a damaged file that could not be moved is in the way of {}", path);
    } else if (Files::Replace(path, text)) {
        // The save itself is safely on disk by now, so the player need not wait for the copy too.
        Files::Replace(copyPath, text, Files::Durability::Disposable);
    }
}

}  // namespace core
