// Times the entity-list operations on generated lists of 20,000 entities: finishing one large
// list, merging it, merging the per-file results of a whole project (where the common placeholder
// names recur once per file), and comparing two such lists.
#include <ordalis/model/CodeEntityListOperations.h>

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace ordalis;

constexpr std::size_t entityCount = 20000;
constexpr std::size_t commonNames = 50;

std::string typeName(std::size_t index) {
    return "Type" + std::to_string(index);
}

DependencyConnection use(const std::string& origin, std::string dependency, std::string name,
                         const std::string& file, std::int64_t line) {
    return DependencyConnection(
        origin, std::move(dependency),
        StructuralDependencyType::use(StructuralDependencyUseCase::localVariable, std::move(name)),
        Location(file, line));
}

// Declared entities with calls on known and unknown types and a generic parameter each.
CodeEntityList rawEntities() {
    std::mt19937 random(11);
    CodeEntityList entities;
    for (std::size_t i = 0; i < entityCount; ++i) {
        const std::string name = typeName(i);
        const std::string file = name + ".swift";
        std::vector<MethodCall> calls;
        for (int c = 0; c < 4; ++c) {
            const std::size_t target = random() % (2 * entityCount);
            calls.emplace_back(typeName(target) + ".shared.run",
                               "func f" + std::to_string(c) + "()", Location(file, c + 1));
        }
        std::vector<GenericParameter> parameters{GenericParameter(
            typeName(random() % (2 * entityCount)),
            StructuralDependencyType::use(StructuralDependencyUseCase::genericParameter, "T"),
            Location(file, 1))};
        entities.push_back(
            CodeEntity::make(name, CodeEntityType::class_, file,
                             {use(name, typeName(random() % entityCount), "v", file, 2)},
                             std::move(calls), std::move(parameters)));
    }
    return entities;
}

// The concatenated per-file results of a project: each file declares five types and holds
// placeholders for five of the common names (String, Int, ... in a real project).
CodeEntityList projectEntities() {
    std::mt19937 random(5);
    CodeEntityList entities;
    for (std::size_t file = 0; entities.size() < entityCount; ++file) {
        const std::string filename = "File" + std::to_string(file) + ".swift";
        for (int d = 0; d < 5; ++d) {
            const std::string name = typeName(file * 5 + static_cast<std::size_t>(d));
            entities.push_back(CodeEntity::make(
                name, CodeEntityType::struct_, filename,
                {use(name, "Common" + std::to_string(random() % commonNames), "x", filename, d)}));
        }
        for (int p = 0; p < 5; ++p)
            entities.push_back(CodeEntity::make("Common" + std::to_string(random() % commonNames),
                                                CodeEntityType::unknown, filename, {}, {}, {},
                                                true));
    }
    return entities;
}

void finalizeLargeList(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CodeEntityList entities = rawEntities();
        state.ResumeTiming();
        benchmark::DoNotOptimize(finalize(entities));
    }
}
BENCHMARK(finalizeLargeList)->Unit(benchmark::kMillisecond);

void condenseFinalizedList(benchmark::State& state) {
    const CodeEntityList entities = finalize(rawEntities());
    for (auto _ : state)
        benchmark::DoNotOptimize(condensed(entities));
}
BENCHMARK(condenseFinalizedList)->Unit(benchmark::kMillisecond);

void condenseProject(benchmark::State& state) {
    const CodeEntityList entities = projectEntities();
    for (auto _ : state)
        benchmark::DoNotOptimize(condensed(entities));
}
BENCHMARK(condenseProject)->Unit(benchmark::kMillisecond);

void compareProjects(benchmark::State& state) {
    const CodeEntityList entities = projectEntities();
    CodeEntityList reversed(entities.rbegin(), entities.rend());
    for (auto _ : state) {
        benchmark::DoNotOptimize(equals(entities, reversed));
        benchmark::DoNotOptimize(diff(entities, reversed));
    }
}
BENCHMARK(compareProjects)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
