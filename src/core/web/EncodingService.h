#pragma once

#include <string>
#include <string_view>

#include "core/utility/AbstractSingleton.h"
#include "engine/data/Md5.h"
#include "engine/data/Strings.h"

namespace core {

// The shared text encoder and digest. Main thread only.
class EncodingService : public AbstractSingleton<EncodingService> {
public:
    static auto UTF8() { return &engine::EncodeUtf8; }
    static auto MD5Provider() { return &engine::Md5; }
    // Holds the last digest.
    static std::string& MD5Builder() { return Instance().builder; }

    // 32 lower-case hexadecimal digits. Texts are UTF-8 bytes already, so this serves for both.
    static std::string GetMD5Hash(std::string_view bytes) { return MD5Builder() = MD5Provider()(bytes); }

private:
    std::string builder;
};

}  // namespace core
