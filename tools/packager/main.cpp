// pimbo-content: makes miniatures and content packages with the game's own renderer. The build runs it.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "SampleDolls.h"
#include "core/configuration/GameConfigurator.h"
#include "core/game/SceneLinks.h"
#include "core/utility/JSON.h"
#include "dressup/tools/MiniatureMaker.h"
#include "dressup/tools/UpdateMaker.h"
#include "engine/Engine.h"
#include "engine/data/Log.h"
#include "engine/scene/Template.h"

namespace {

// Renders the catalogue's items with the camera from the scene links. The loader picks the folder
// by the name's prefix: "09_001" comes from Elements/, a name starting with "bg_" from
// Backgrounds/.
void MakeMiniatures(const engine::Node& studio, const std::string& dataFolder) {
    const dressup::MiniatureMaker maker(core::SceneLinks().miniatureRenderCamera.Get(), [](const std::string& name) {
        return engine::Sprite::Load((name.starts_with("bg_") ? "Backgrounds/" : "Elements/") + name);
    });
    maker.GenerateMiniatures(studio.Require<core::GameConfigurator>()->configuration.featureItemList,
                             dataFolder + "/Resources/Mini");
}

// Completes one package's record and miniatures. The maker's methods work on the fields set here,
// so the folder and the named record come before the first call to it.
void MakePackage(dressup::UpdateMaker& maker, const std::string& dataFolder, const std::string& name) {
    maker.dataFolder = dataFolder;
    maker.contentUpdate = std::make_shared<core::ContentUpdate>();
    maker.contentUpdate->name = name;
    const std::string recordFile = engine::Files::Join(maker.ContentFolder(), name + ".asset");
    if (!engine::Files::FolderExists(maker.ContentFolder())) {
        throw engine::DataError(maker.ContentFolder(), "there is no such folder");
    }
    if (engine::Files::Exists(recordFile)) {
        *maker.contentUpdate = core::JSON::FromFile<core::ContentUpdate>(recordFile);
        // Reading the file replaced the whole record, its name included, so the name from the
        // command line is put back.
        maker.contentUpdate->name = name;
    }
    maker.FillWithData(core::FeatureItemColoring::Own);
    // The same file is input and output: a later run starts from the record saved here.
    core::JSON::ToFile(recordFile, *maker.contentUpdate);
    maker.GenerateMiniatures();
    // Standard output carries the list of files to pack, one to a line. No list counts as an empty
    // one.
    for (const std::string& asset : maker.GetAssetNames().value_or(std::vector<std::string>())) {
        fmt::print("{}\n", asset);
    }
}

}  // namespace

int main(int count, char** arguments) try {
    // A write past the file-size limit then fails as on a full disk, which every writer handles, instead of ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App line("Makes the miniatures and content packages of Pimbo Dolls.", "pimbo-content");
    std::string dataFolder;
    std::string name;
    line.add_option("--data", dataFolder, "The folder to work in")->required();
    line.add_subcommand("miniatures", "Renders the built-in items into DATA/Resources/Mini");
    CLI::App* samples = line.add_subcommand("samples", "Renders the contest's sample dolls into DATA/Samples");
    CLI::App* package = line.add_subcommand(
        "package", "Completes the record and miniatures in DATA/BundledAssets/NAME, and prints the files to pack");
    package->add_option("name", name)->required();
    line.require_subcommand(1);
    // On a parsing error or a request for help this macro returns from main with the parser's exit
    // code, before the engine starts.
    CLI11_PARSE(line, count, arguments);

    bool failed = false;
    // Errors that are logged but not thrown still have to fail the build, so the sink remembers
    // them for the exit code. It is declared before the engine and therefore outlives it.
    const engine::LogSink sink([&failed](engine::LogLevel level, std::string_view /*message*/) {
        failed = failed || level == engine::LogLevel::Error;
    });
    // Declared before the studio, so that the studio's reference is released while the engine
    // still exists.
    const engine::Engine engine({.home = dataFolder + "/home", .window = {.headless = true}});
    const auto studio = engine::Template::Load("tools/studio").Instantiate();
    if (package->parsed()) {
        MakePackage(*studio->Require<dressup::UpdateMaker>(), dataFolder, name);
    } else if (samples->parsed()) {
        packager::MakeSampleDolls(studio->Require<core::GameConfigurator>()->configuration, dataFolder + "/Samples");
    } else {
        // Exactly one subcommand is required above, so only "miniatures" is left here.
        MakeMiniatures(*studio, dataFolder);
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    // In a function's own catch block the locals of main, engine and sink included, are already
    // destroyed.
    engine::LogException(error, "pimbo-content");
    return EXIT_FAILURE;
}
