#pragma once

#include <string>
#include <string_view>

namespace ads {

class IIdentifierProvider {
public:
    virtual ~IIdentifierProvider() = default;
    virtual const std::string& Identifier() = 0;
};

// The name under which the reporting service knows this player: a digest of the device's id, made once and kept.
class IdentifierByUniqueDevice final : public IIdentifierProvider {
public:
    const std::string& Identifier() override;

private:
    std::string _cachedIdentifier;
};

struct MD5Utility {
    // Of the text as ASCII.
    static std::string CreateMD5(std::string_view input);
};

}  // namespace ads
