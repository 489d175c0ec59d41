#include "fuzz/Fuzz.h"

#include <cstdlib>
#include <span>

#include "engine/Engine.h"
#include "engine/data/Log.h"
#include "support/TempFolder.h"

namespace fuzz {
namespace {

using Target = void (*)(std::string_view);

// Each has a folder of its name in seeds/.
constexpr std::pair<std::string_view, Target> TARGETS[] = {
    {"records", Records}, {"contest-answers", ContestAnswers}, {"bundles", Bundles},
    {"layouts", Layouts}, {"cache-paths", CachePaths},
};

// Made on first use, and so gone before the engine's own statics.
struct Surroundings {
    TempFolder home;
    engine::LogSink quiet{[](engine::LogLevel, std::string_view) {}, engine::LogSink::Console::Silence};
    engine::Engine engine{{.home = home.Path(), .window = {.size = engine::WindowSize{72, 128}, .headless = true}}};
};

Target chosen = nullptr;

}  // namespace

void Expect(bool holds, std::string_view promise) {
    if (!holds) {
        fmt::print(stderr, "Broken: {}\n", promise);
        std::abort();
    }
}

// libFuzzer leaves options with two dashes to us.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    for (const std::string_view argument : std::span(*arguments, static_cast<std::size_t>(*count))) {
        for (const auto& [name, target] : TARGETS) {
            if (argument == fmt::format("--target={}", name)) chosen = target;
        }
    }
    Expect(chosen != nullptr, "--target=NAME names one of the folders in tests/fuzz/seeds");
    static const Surroundings surroundings;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    Try([=] { chosen({bytes, size}); });
    return 0;
}

}  // namespace fuzz
