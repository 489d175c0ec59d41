#pragma once

#include <string>
#include <string_view>

#include "engine/data/Md5.h"

namespace core {

// Texts are UTF-8 bytes already, so one operation serves for both.
class EncodingService {
public:
    // 32 lower-case hexadecimal digits.
    static std::string GetMD5Hash(std::string_view bytes) { return engine::Md5(bytes); }
};

}  // namespace core
