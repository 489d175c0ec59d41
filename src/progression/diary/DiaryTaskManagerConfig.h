#pragma once

#include <string>
#include <vector>

#include "core/utility/SerializableDictionary.h"
#include "engine/data/Color.h"
#include "engine/data/Json.h"
#include "progression/diary/DiaryTaskTypes.h"

namespace progression {

// Stored diaries spell "prize" this way, and the diary's classes follow them. A negative amount gives nothing.
struct DiaryTaskPrise {
    int coins = 0;
    int diamonds = 0;

    void OnAfterDeserialize();

    int Coins() const { return coins; }
    int Diamonds() const { return diamonds; }
    DiaryTaskPrise operator*(int factor) const;
};
BOOST_DESCRIBE_STRUCT(DiaryTaskPrise, (), (coins, diamonds))

// A colour that a painting task may ask for, with all the shades that count as it.
struct DiaryTaskColorConfig {
    std::string id;  // Ends the key of the task's text.
    engine::Color color = engine::Color::CLEAR;
    float minSaturation = 0;
    float maxSaturation = 0;
    float minValue = 0;
    float maxValue = 0;
    float minHue = 0;  // Unless it is below maxHue, the range wraps around red.
    float maxHue = 0;

    bool IsColorInRange(engine::Color candidate) const;
};
BOOST_DESCRIBE_STRUCT(DiaryTaskColorConfig, (),
                      (id, color, minSaturation, maxSaturation, minValue, maxValue, minHue, maxHue))

struct DiaryTaskWithProgressConfig {
    int maxSteps = 2;

    int MaxSteps() const { return maxSteps; }
};
BOOST_DESCRIBE_STRUCT(DiaryTaskWithProgressConfig, (), (maxSteps))

// The server's diary document. A task copies what it needs, so a later document leaves it as it is.
struct DiaryTaskManagerConfig {
    static constexpr engine::JsonLimits LIMITS{.bytes = 256 << 10, .entries = 1000};

    int diaryGenerateNewTasksAfterCompleteDaysCount = 1;
    int diaryGenerateNewTasksIfNotCompleteCompleteDaysCount = 7;
    core::SerializableEnumDictionary<DiaryTaskWithProgressType, DiaryTaskWithProgressConfig>
        diaryTaskWithProgressConfigs;
    std::vector<DiaryTaskColorConfig> diaryTaskColors;
    DiaryTaskPrise diaryTaskWithProgressPrise{15, 1};
    DiaryTaskPrise diaryTaskWithTagPrise{15, 1};
    DiaryTaskPrise diaryTaskWithPreviewPrise{15, 1};
    DiaryTaskPrise simpleDiaryTaskPrise{15, 1};
    DiaryTaskPrise diaryTaskPriseForAllDollTasks{40, 5};
};
BOOST_DESCRIBE_STRUCT(DiaryTaskManagerConfig, (),
                      (diaryGenerateNewTasksAfterCompleteDaysCount, diaryGenerateNewTasksIfNotCompleteCompleteDaysCount,
                       diaryTaskWithProgressConfigs, diaryTaskColors, diaryTaskWithProgressPrise, diaryTaskWithTagPrise,
                       diaryTaskWithPreviewPrise, simpleDiaryTaskPrise, diaryTaskPriseForAllDollTasks))

}  // namespace progression
