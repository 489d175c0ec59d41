/*
 * Prints what the app shows and how it performs, for a person or a program to read from standard
 * output; screenshots go to a file instead. Listing describes each visible node in one row, and
 * the statistics boil the Driver's frame reports down to one line of JSON.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "engine/scene/Scene.h"

namespace drive {
namespace {

using engine::FrameReport;

std::string Describe(engine::Node& node) {
    const engine::Rect rect = ScreenRect(node);
    // The corner is the one with the greatest y on the screen, turned into window coordinates.
    const engine::Vec2 corner = engine::Engine::Current().ScreenToWindow({rect.x, rect.Max().y});
    std::string row =
        fmt::format("{} {:.0f},{:.0f} {:.0f}x{:.0f}", node.Path(), corner.x, corner.y, rect.width, rect.height);
    // Dumping the text as JSON quotes it and escapes line breaks, which keeps each node on one
    // row.
    if (const auto text = ShownText(node)) row += " text=" + engine::Json(*text).Dump();
    if (const auto sprite = ShownSprite(node)) row += " sprite=" + *sprite;
    if (TakesInput(node)) row += ReachablePoint(node, 2) ? " [input]" : " [covered]";
    return row;
}

void List(Driver& /*driver*/, const Line& line) {
    for (const auto& node : VisibleNodes()) {
        // The filter is held against the finished row, so it can pick by path, text, sprite or a
        // mark such as [covered].
        const std::string row = Describe(*node);
        if (!line.Has(0) || engine::Contains(row, line.Rest(0))) fmt::print("{}\n", row);
    }
}

void Shot(Driver& driver, const Line& line) {
    const std::string png = driver.App().GetEngine().Screenshot().EncodePng();
    engine::Files::Replace(std::filesystem::absolute(line.Word(0)), png, engine::Files::Durability::Disposable);
}

template <class Value>
Value Percentile(std::vector<FrameReport>& frames, Value FrameReport::* field, size_t percent) {
    // With no frames the result is zero.
    if (frames.empty()) return {};
    std::ranges::sort(frames, {}, field);
    return frames[(frames.size() * percent + 99) / 100 - 1].*field;
}

double ResidentMegabytes() {
    double total = 0;
    double residentPages = 0;
    // The second number in statm counts resident pages: 25600 pages of 4096 bytes make 100 MB. If
    // the file cannot be read, the result stays 0.
    std::ifstream("/proc/self/statm") >> total >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, so a single division makes megabytes.
    return static_cast<double>(usage.ru_maxrss) / (1 << 10);
}

void Stats(Driver& driver, const Line& /*line*/) {
    std::vector<FrameReport> frames = driver.TakeFrameReports();
    fmt::print(R"({{"frames":{},"cpu_ms_p99":{:.3f},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},)"
               R"("frame_ms_max":{:.3f},"draw_calls_max":{},"nodes":{},"rss_mb":{:.1f},"peak_mb":{:.1f}}})"
               "\n",
               frames.size(), Percentile(frames, &FrameReport::cpuMilliseconds, 99),
               Percentile(frames, &FrameReport::totalMilliseconds, 50),
               Percentile(frames, &FrameReport::totalMilliseconds, 99),
               Percentile(frames, &FrameReport::totalMilliseconds, 100),
               Percentile(frames, &FrameReport::drawCalls, 100), engine::Scene::NodeCount(), ResidentMegabytes(),
               PeakMegabytes());
}

void Echo(Driver& /*driver*/, const Line& line) {
    fmt::print("{}\n", line.Rest(0));
    // Output to a pipe is buffered, so without the flush a waiting reader would see the line late.
    std::fflush(stdout);
}

const Command COMMANDS[]{
    {"list", "[FILTER...]", List},
    {"shot", "FILE", Shot},
    {"stats", "", Stats},
    {"draw-every", "FRAMES",
     [](Driver& driver, const Line& line) { driver.DrawEvery(engine::RoundToInt(line.Number(0))); }},
    {"echo", "TEXT...", Echo, CommandKind::Preparing},
};

}  // namespace
}  // namespace drive
