#include "core/save/SaveFile.h"

#include "core/logging/DebugLog.h"
#include "core/records/AdditionalDollData.h"
#include "core/records/DollData.h"
#include "engine/data/Files.h"
#include "engine/data/Record.h"

namespace core {

using engine::Files;

std::optional<SaveData> SaveFile::Read() {
    // Whatever stands in place of the save, be it a pipe or a link to a device, is no save, and may no more keep the
    // copy from taking over than a missing one.
    if (!Files::Occupied(path) && !Files::Exists(copyPath)) {
        return std::nullopt;
    }
    DebugLog::Log("Нужно загрузить сохранённое состояние.");
    auto data = Files::Occupied(path) ? ReadOrMoveAside(path) : std::nullopt;
    if (!data && Files::Exists(copyPath)) {
        data = ReadOrMoveAside(copyPath);
    }
    return data;
}

std::optional<SaveData> SaveFile::ReadOrMoveAside(const std::string& file) {
    try {
        const std::optional<std::string> text = ReadText(file);
        DebugLog::Log("dataString: " + text.value_or(""));
        if (!text) {
            throw engine::DataError(file, "leads to no file");
        }
        auto data = engine::FromJson<SaveData>(*text, file);
        DebugLog::Log("saveData LOADED");
        // Mends whichever of the two files is missing or behind.
        WriteText(*text);
        return data;
    } catch (const engine::DataError& error) {
        engine::LogWarning("The save is damaged and is set aside: {}", error.what());
        if (!Files::MoveAside(file)) {
            blocked = true;
        }
        return std::nullopt;
    }
}

std::optional<std::string> SaveFile::ReadText(const std::string& file) {
    try {
        return Files::ReadStored(file, MAX_BYTES);
    } catch (const engine::ReadError&) {
        blocked = true;
        throw;
    }
}

bool SaveFile::Write(const SaveData& data) const {
    return WriteText(engine::ToJson(data));
}

bool SaveFile::WriteText(const std::string& text) const {
    if (blocked) {
        engine::LogError("Cannot save: a file that could not be read or moved aside is in the way of {}", path);
        return false;
    }
    if (!Files::Replace(path, text)) {
        return false;
    }
    // The save itself is safely on disk by now, so the player need not wait for the copy too.
    Files::Replace(copyPath, text, Files::Durability::Disposable);
    return true;
}

}  // namespace core
