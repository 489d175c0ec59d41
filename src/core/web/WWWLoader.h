#pragma once

#include "core/web/PlainDownloads.h"

namespace core {

using WWWLoaderTask = DownloadTask;

// The simplest way to download. The game itself uses the WebAssetLoader.
class WWWLoader final : public PlainLoader<WWWLoader> {
public:
    static constexpr PlainDownloads::Manner MANNER{
        .name = "WWWLoader", .createdLabel = "WWWLoader Task", .readsCopyByAddress = true};
};

}  // namespace core
