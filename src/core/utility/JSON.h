#pragma once

#include <string>

#include "engine/data/Files.h"
#include "engine/data/Record.h"

namespace core {

// Records in files.
class JSON {
public:
    // Throws DataError for a file that is missing or damaged.
    template <class T>
    static T FromFile(const std::string& path) {
        const std::optional<std::string> text = engine::Files::Read(path);
        if (!text) {
            throw engine::DataError(path, "the file was not found");
        }
        return engine::FromJson<T>(*text, path);
    }

    // A failure is logged and leaves the old file whole.
    template <class T>
    static bool ToFile(const std::string& path, const T& record, bool indented = false) {
        using Style = engine::Json::Style;
        return engine::Files::Replace(path, engine::ToJson(record, indented ? Style::Pretty : Style::Compact));
    }
};

}  // namespace core
