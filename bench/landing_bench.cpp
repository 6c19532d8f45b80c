// The game's own time for a landing, without the pauses: a three-pass chain on the default
// 8 x 25 well and a bomb on a full 80 x 50 well. Each landing starts from a copy of a
// prepared board; the copy is timed on its own so it can be taken off.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "core/game.h"
#include "tests/support/quiet_game.h"

namespace tumbix {
namespace {

// A game over a quiet host, with the board and the piece every landing starts from.
struct Scene {
    SettingsRecord settings;
    QuietHost host;
    PlainTimer timer;
    Game game{settings, host, timer};
    Board prepared;
    Piece piece{};
    PiecePosition position;

    Scene(const Scene&) = delete;  // the game holds references into its own scene
    Scene(int32_t sizeX, int32_t sizeY) {
        settings.SizeX = sizeX;
        settings.SizeY = sizeY;
        game.Initialise();
        game.ResetBoard();
    }

    void Land() {
        game.board() = prepared;
        for (Counter c : {Counter::Score, Counter::Keshi, Counter::Kazu, Counter::Rensa}) {
            game.counters().Set(c, 0);
        }
        game.queue().current = piece;
        game.position() = position;
        timer.interval = kStartInterval;
        RunStepToEnd(game, game.LandPiece());
    }
};

// Bottom rows 2 2 1 2 3 / 5 6 2 1 4 with two 3s above; piece 1 5 6 at column 4 lands on the
// 4 and erases a diagonal, then a row of four, then a row of three.
void PrepareChain(Scene& s) {
    const int32_t bottom[5] = {2, 2, 1, 2, 3};
    const int32_t above[5] = {5, 6, 2, 1, 4};
    for (int32_t x = 0; x < 5; ++x) {
        s.game.board().SetCell(x, 24, bottom[x]);
        s.game.board().SetCell(x, 23, above[x]);
    }
    s.game.board().SetCell(2, 22, 3);
    s.game.board().SetCell(3, 22, 3);
    s.prepared = s.game.board();
    s.piece = {1, 5, 6};
    s.position = {4, 22};
}

// Every cell of rows 1 to 49 coloured so that no two neighbours match in any direction; a
// bomb lands on top of the middle column.
constexpr int32_t kBombColumn = 39;
int32_t FullWellColour(int32_t x, int32_t y) {
    return 2 + (x + 2 * y) % 5;
}

void PrepareBomb(Scene& s) {
    for (int32_t x = 0; x < s.settings.SizeX; ++x) {
        for (int32_t y = 1; y < s.settings.SizeY; ++y) {
            s.game.board().SetCell(x, y, FullWellColour(x, y));
        }
    }
    s.prepared = s.game.board();
    s.piece = kBombPiece;
    s.position = {kBombColumn, 0};
}

Scene& ChainScene() {
    static Scene scene(8, 25);
    static const bool prepared = (PrepareChain(scene), true);
    (void)prepared;
    return scene;
}

Scene& BombScene() {
    static Scene scene(80, 50);
    static const bool prepared = (PrepareBomb(scene), true);
    (void)prepared;
    return scene;
}

// A benchmark of the wrong scene would print figures of nothing: check the outcome once.
bool ScenesBehave() {
    Scene& chain = ChainScene();
    chain.Land();
    const bool chainOk = chain.game.counters().Value(Counter::Score) == 18 &&
                         chain.game.counters().Value(Counter::Rensa) == 3 &&
                         chain.game.board().GetCell(4, 22) == 6;
    if (!chainOk) {
        std::fprintf(stderr, "landing_bench: the chain board no longer gives three passes\n");
    }
    Scene& bomb = BombScene();
    bomb.Land();
    const int32_t target = FullWellColour(kBombColumn, 1);
    bool bombOk = bomb.host.gameOvers == 0;
    for (int32_t x = 0; x < 80; ++x) {
        for (int32_t y = -kHiddenRows; y < 50; ++y) {
            const int32_t c = bomb.game.board().GetCell(x, y);
            bombOk = bombOk && c != target && c != kBombCell;
        }
    }
    if (!bombOk) {
        std::fprintf(stderr, "landing_bench: the bomb left its colour or ended the game\n");
    }
    return chainOk && bombOk;
}

void Landing(benchmark::State& state, Scene& scene) {
    const int64_t draws0 = scene.host.draws;
    for (auto _ : state) {
        scene.Land();
        benchmark::ClobberMemory();
    }
    state.counters["draws"] = benchmark::Counter(static_cast<double>(scene.host.draws - draws0),
                                                 benchmark::Counter::kAvgIterations);
}

void CopyBoard(benchmark::State& state, Scene& scene) {
    for (auto _ : state) {
        scene.game.board() = scene.prepared;
        benchmark::ClobberMemory();
    }
}

void BM_LandingChain3_8x25(benchmark::State& state) {
    Landing(state, ChainScene());
}
void BM_BoardCopy_8x25(benchmark::State& state) {
    CopyBoard(state, ChainScene());
}
void BM_LandingBomb_80x50(benchmark::State& state) {
    Landing(state, BombScene());
}
void BM_BoardCopy_80x50(benchmark::State& state) {
    CopyBoard(state, BombScene());
}

BENCHMARK(BM_LandingChain3_8x25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardCopy_8x25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LandingBomb_80x50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardCopy_80x50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tumbix

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    if (!tumbix::ScenesBehave()) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
