// A landing, a bomb and a game over hand back what they wait for, in the order the rules
// wait, and go on only when resumed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"
#include "tests/support/quiet_game.h"

namespace tumbix {
namespace {

// Notes the effects that matter around the waits: sounds, pauses, beeps, the notice, spawns.
class NotingHost : public QuietHost {
  public:
    void Pause(int32_t ms) override { log.push_back("sleep " + std::to_string(ms)); }
    void PlayEffect(SoundEffect effect, bool synchronous) override {
        log.push_back("sound " + std::to_string(EffectNumber(effect)) +
                      (synchronous ? " sync" : " async"));
    }
    void Beep(BeepKind) override { log.push_back("beep"); }
    void ShowGameOver() override { log.push_back("gameover"); }
    void DrawPreviewTile(int32_t i, int32_t) override {
        if (i == 0) {
            log.push_back("preview");  // the spawn draws the next piece
        }
    }
    std::vector<std::string> log;
};

std::string Describe(StepStatus status) {
    switch (status.wait) {
        case StepStatus::Wait::Nothing:
            return "DONE";
        case StepStatus::Wait::Pause:
            return "WAIT pause " + std::to_string(status.pauseMs);
        case StepStatus::Wait::Sound:
            return "WAIT sound";
        case StepStatus::Wait::Notice:
            return "WAIT notice";
    }
    return "?";
}

struct Scene {
    SettingsRecord settings;
    NotingHost host;
    PlainTimer timer;
    Game game{settings, host, timer};

    Scene() {
        game.Initialise();
        game.ResetBoard();
        RunStepToEnd(game, game.GameGameClick());
        host.log.clear();
    }

    // Runs the step, resuming it after every wait, and returns the host's log with the waits
    // in their places. Checks that the game says it is in a step exactly while it waits.
    std::string Play(StepStatus status) {
        for (;;) {
            host.log.push_back(Describe(status));
            EXPECT_EQ(game.InStep(), !status.Finished()) << Describe(status);
            if (status.Finished()) {
                break;
            }
            status = game.Resume();
        }
        std::string joined;
        for (const std::string& line : host.log) {
            joined += line + "\n";
        }
        return joined;
    }
};

TEST(Step, ChainPassWaitsForItsPauseThenForTheEraseSound) {
    Scene s;
    s.settings.Wait = 150;
    s.game.board().SetCell(3, 24, 1);
    s.game.board().SetCell(3, 23, 1);
    s.game.queue().current = {1, 2, 3};
    s.game.position() = {3, 22};
    EXPECT_EQ(s.Play(s.game.Timer1Timer()),
              "sound 3 async\n"   // the landing
              "sleep 150\n"       // three 1s erased, the 2 and the 3 fell
              "WAIT pause 150\n"  // ...
              "sound 1 sync\n"    // after the pause: the erase sound, to its end
              "WAIT sound\n"
              "preview\n"  // the second pass found nothing: the next piece comes
              "DONE\n");
    EXPECT_EQ(s.game.counters().Text(Counter::Keshi), "00001");
    EXPECT_EQ(s.game.counters().Text(Counter::Rensa), "01");
    EXPECT_TRUE(s.timer.enabled);
}

TEST(Step, BombWaitsForBlastPauseFallAndEraseSound) {
    Scene s;
    s.settings.Wait = 80;
    s.game.board().SetCell(3, 24, 4);
    s.game.board().SetCell(2, 24, 4);
    s.game.board().SetCell(2, 23, 5);  // falls when the 4 below it goes
    s.game.queue().current = kBombPiece;
    s.game.position() = {3, 23};
    EXPECT_EQ(s.Play(s.game.DoAction(KeyAction::DropAll)),
              "sound 2 sync\nWAIT sound\n"
              "sleep 500\nWAIT pause 500\n"
              "sleep 80\nWAIT pause 80\n"
              "sound 1 sync\nWAIT sound\n"
              "preview\nDONE\n");
    EXPECT_EQ(s.game.board().GetCell(2, 24), 5);
    EXPECT_EQ(s.game.board().GetCell(3, 24), kEmpty);
}

TEST(Step, WithoutSoundOnlyPausesAreWaitedForAndANegativeWaitIsZero) {
    Scene s;
    s.settings.Sound = false;
    s.settings.Wait = -20;
    s.game.board().SetCell(3, 24, 1);
    s.game.board().SetCell(3, 23, 1);
    s.game.queue().current = {1, 2, 3};
    s.game.position() = {3, 22};
    EXPECT_EQ(s.Play(s.game.Timer1Timer()), "sleep 0\nWAIT pause 0\npreview\nDONE\n");
}

TEST(Step, GameOverWaitsForTheNoticeWithTheTimerOff) {
    Scene s;
    for (int32_t y = 1; y < 25; ++y) {
        s.game.board().SetCell(3, y, y % 2 == 0 ? 4 : 5);
    }
    s.game.queue().current = {1, 2, 3};
    s.game.position() = {3, 0};
    const StepStatus first = s.game.Timer1Timer();
    EXPECT_EQ(Describe(first), "WAIT notice");
    EXPECT_EQ(s.game.State(), GameState::Idle);
    EXPECT_FALSE(s.timer.enabled);
    // Nothing goes on until the notice is closed, however long that takes.
    EXPECT_TRUE(s.game.InStep());
    EXPECT_EQ(Describe(s.game.Resume()), "DONE");
    EXPECT_FALSE(s.game.InStep());
    EXPECT_EQ(Describe(s.game.Resume()), "DONE");  // resuming with nothing waiting is harmless
    EXPECT_EQ(s.host.log, (std::vector<std::string>{"sound 3 async", "beep", "gameover"}));
}

// A timer that refuses every interval, as a broken device would.
class RefusingTimer : public PlainTimer {
  public:
    void SetInterval(uint32_t) override { throw std::runtime_error("refused"); }
};

TEST(Step, AStepThatFailsIsAbandonedNotLeftWaiting) {
    SettingsRecord settings;
    NotingHost host;
    RefusingTimer timer;
    Game game(settings, host, timer);
    game.Initialise();
    game.ResetBoard();
    game.queue().current = {1, 2, 3};
    game.position() = {3, 24};
    EXPECT_THROW((void)game.LandPiece(), std::runtime_error);
    EXPECT_FALSE(game.InStep());
}

}  // namespace
}  // namespace tumbix
