// Runs every benchmark, then prints each row of the performance table beside its baseline: the
// ratio of their times and whether it is within the row's limit.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchWorlds.h"

namespace {

/// One row: the work, its baseline and the most that the work may cost, in baselines.
struct Row {
    std::string work, measured, baseline;
    double limit;
};

// Benchmark names as Google Benchmark reports them, arguments after a slash.
const std::vector<Row> kRows = {
    {"reading the terrain into the store", "ReadTerrain", "BaselineVisitorPassOverTerrain", 25},
    {"writing the terrain", "WriteTerrain", "BaselineVisitorPassOverTerrain", 25},
    {"meshing plain faces", "MeshPlainFaces", "BaselineCopyMeshBytes", 10},
    {"opening 1,000,000 voxels", "OpenMillionVoxels/iterations:3", "OpenTerrain", 12},
    {"saving 1,000,000 voxels", "WriteMillionVoxels/iterations:3", "WriteTerrain", 12},
    {"a step of 500 piled balls in play", "StepOfPiledBalls", "BaselineStepOfPiledBallsInBullet", 2},
    {"a frame of 2,000 entities, not drawn", "FrameOfSensingEntities/2000", "FrameOfSensingEntities/200", 12},
    {"a frame of the terrain, all in view", "FrameOfTerrain", "BaselineTerrainFromOneBuffer", 1.3},
    {"a frame of the indoor template in play", "FrameOfIndoorTemplateInPlay", "BaselineClearAndTexturedQuad", 8},
    {"a frame of the indoor template, editor", "FrameOfIndoorTemplateInEditor", "BaselineClearAndTexturedQuad", 8},
    {"start to the menu's first frame", "StartToMenu/iterations:8/manual_time",
     "BaselineBareWindowFirstSwap/iterations:8/manual_time", 2},
    {"start to the menu's first frame, warm", "StartToMenuWarm/iterations:8/manual_time",
     "BaselineBareWindowFirstSwapWarm/iterations:8/manual_time", 2},
    {"start to the editor's first frame, terrain", "StartToEditorOnTerrain/iterations:8/manual_time",
     "StartToEditorOnIndoorTemplate/iterations:8/manual_time", 2.5},
    {"pulling one face in the terrain", "PullOneFaceInTerrain", "PullOneFaceInIndoorTemplate", 1.5},
    {"fill, pull and paint 10,000 faces", "FillPullAndPaintFaces/10000", "FillPullAndPaintFaces/1000", 12},
};

/// Each demo world's frame in play is a row of its own, beside the same baseline.
constexpr const char* kDemoPrefix = "FrameOfDemoInPlay/";
constexpr double kDemoLimit = 16;

/// The console's report, and each benchmark's time per iteration kept by name: the median of its
/// repetitions when there are several, else its one run.
class TableReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    std::map<std::string, benchmark::UserCounters> counters;
    /// The most allocations a frame that any run of a benchmark counted, or the mean of its
    /// repetitions where only their aggregates are reported: a median would pass over one that
    /// allocated.
    std::map<std::string, double> mostAllocations;
    bool medians = false;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            std::string name = run.run_name.str();
            if (auto a = run.counters.find("allocations/frame");
                a != run.counters.end() && (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean"))
                mostAllocations[name] = std::max(mostAllocations[name], a->second.value);
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                          run.aggregate_unit == benchmark::kTime;
            // Repetitions come before their aggregates, and none may stand in for the median.
            if (median) {
                medians = true;
                medianOf_.insert(name);
            } else if (run.run_type != Run::RT_Iteration || medianOf_.count(name)) {
                continue;
            }
            seconds[name] = run.GetAdjustedRealTime() * ToSeconds(run.time_unit);
            counters[name] = run.counters;
        }
    }

private:
    std::set<std::string> medianOf_;

    static double ToSeconds(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e-9;
            case benchmark::kMicrosecond: return 1e-6;
            case benchmark::kMillisecond: return 1e-3;
            case benchmark::kSecond: return 1;
        }
        return 1;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // `zumbrix-bench --write-terrain FILE` writes the terrain as a world file, for measuring the
    // app on it, and runs nothing.
    if (argc == 3 && std::string(argv[1]) == "--write-terrain") {
        zx::bench::BenchEngine();
        zx::RollingHills().Write(argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::vector<Row> rows = kRows;
    for (const auto& [name, seconds] : reporter.seconds)
        if (name.starts_with(kDemoPrefix))
            rows.push_back({"demo in play: " + name.substr(std::strlen(kDemoPrefix)), name,
                            "BaselineClearAndTexturedQuad", kDemoLimit});
    std::printf("\n%s\n",
                reporter.medians ? "each time is the median of the repetitions" : "each time is that of the one run");
    std::printf("%-42s %12s %12s %8s %7s  %s\n", "work", "measured ms", "baseline ms", "ratio", "limit", "");
    for (const Row& row : rows) {
        auto m = reporter.seconds.find(row.measured), b = reporter.seconds.find(row.baseline);
        if (m == reporter.seconds.end() || b == reporter.seconds.end()) continue;  // filtered out
        double ratio = m->second / b->second;
        std::printf("%-42s %12.3f %12.3f %8.2f %7.1f  %s\n", row.work.c_str(), m->second * 1e3, b->second * 1e3, ratio,
                    row.limit, ratio <= row.limit ? "pass" : "MISS");
    }
    // The terrain's frame has a second limit: how many draws it takes.
    auto terrain = reporter.counters.find("FrameOfTerrain");
    if (terrain != reporter.counters.end() && terrain->second.count("drawCalls")) {
        double calls = terrain->second.at("drawCalls");
        std::printf("%-42s %12.0f %12s %8s %7d  %s\n", "draw calls of the terrain's frame", calls, "", "", 300,
                    calls <= 300 ? "pass" : "MISS");
    }
    // The entities' row has a second rule: when nothing changes, sensors allocate nothing, so a
    // frame of either size may allocate nothing.
    for (const auto& [name, label] :
         {std::pair{"FrameOfSensingEntities/200", "allocations in a frame of 200 entities"},
          std::pair{"FrameOfSensingEntities/2000", "allocations in a frame of 2,000 entities"}}) {
        auto entities = reporter.mostAllocations.find(name);
        if (entities == reporter.mostAllocations.end()) continue;
        double allocations = entities->second;
        std::printf("%-42s %12g %12s %8s %7d  %s\n", label, allocations, "", "", 0, allocations == 0 ? "pass" : "MISS");
    }
    return 0;
}
