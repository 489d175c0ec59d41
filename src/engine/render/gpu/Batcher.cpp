/*
 * Gathers polygons into runs of one state, then merges runs of like state wherever no overlap
 * forbids it. Add appends triangles to one vertex list, and a run holds only its range of indices
 * there. Arrange copies the ranges batch by batch into a second list, so that a draw call reads
 * one unbroken stretch. Clear leaves the arranged calls as they are until the next Arrange.
 */
#include "engine/render/gpu/Batcher.h"

#include <algorithm>

namespace engine {
namespace {

bool Covers(const Rect& cover, const Rect& rect) {
    constexpr float ROUNDING = 0.01F;
    return rect.x >= cover.x - ROUNDING && rect.y >= cover.y - ROUNDING && rect.Max().x <= cover.Max().x + ROUNDING &&
           rect.Max().y <= cover.Max().y + ROUNDING;
}

}  // namespace

void Batcher::Clear() {
    vertices.clear();
    runs.clear();
    separate = true;
}

void Batcher::Add(const DrawState& state, std::span<const Vertex> polygon, const Rect& bounds) {
    if (state.opaque) {
        std::erase_if(runs, [&](const Run& run) { return Covers(bounds, run.bounds); });
        // The erasure may have left no run at all, so the next step must not look at the last one.
        // The vertices of erased runs stay in the list, which keeps the other ranges valid.
        separate = true;
    }
    if (std::exchange(separate, false) || runs.back().state != state) {
        runs.push_back({state, bounds, vertices.size()});
    }
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        vertices.push_back(polygon[0]);
        vertices.push_back(polygon[i - 1]);
        vertices.push_back(polygon[i]);
    }
    runs.back().bounds = runs.back().bounds.Union(bounds);
    runs.back().end = vertices.size();
}

// The earliest batch that will do leaves the most room for what is drawn over the run later.
Batcher::Batch* Batcher::BatchFor(const Run& run, std::vector<Batch>& batches) {
    const auto isUnderneath = [&](const Run* other) { return other->bounds.Overlaps(run.bounds); };
    const auto first = std::ranges::find(batches, run.state, &Batch::state);
    Batch* earliest = nullptr;
    // Goes back from the newest batch and stops at one that overlaps the run, since the run must
    // not slip beneath it. That batch itself may still be joined, because its runs are drawn in
    // order. Nothing before the first batch of this state can match, so the search ends there.
    for (auto batch = batches.end(); batch != first;) {
        --batch;
        if (batch->state == run.state) {
            earliest = &*batch;
        }
        if (batch != first && std::any_of(batch->runs.rbegin(), batch->runs.rend(), isUnderneath)) {
            break;
        }
    }
    return earliest ? earliest : &batches.emplace_back(Batch{run.state});
}

void Batcher::Arrange() {
    std::vector<Batch> batches;
    for (const Run& run : runs) {
        BatchFor(run, batches)->runs.push_back(&run);
    }
    arranged.clear();
    calls.clear();
    for (const Batch& batch : batches) {
        const auto first = static_cast<int>(arranged.size());
        for (const Run* run : batch.runs) {
            arranged.insert(arranged.end(), vertices.data() + run->begin, vertices.data() + run->end);
        }
        calls.push_back({batch.state, first, static_cast<int>(arranged.size()) - first});
    }
}

}  // namespace engine
