// A fixture that points SDL's disk audio driver at a temporary file and reads back what the
// player sent to the device.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sound/sdl_sound_player.h"

namespace tumbix::test {

class DiskDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A path in this test's own temporary folder.
    std::string TempPath(const std::string& name) const;
    // Every sample the device has written so far (it flushes in blocks while running).
    std::vector<int> WrittenSoFar() const;
    // Polls until pred(samples so far) holds; false after a long timeout.
    template <typename Pred>
    bool Eventually(Pred pred) const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (pred(WrittenSoFar())) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // Closes the device, which flushes the file, and returns all samples written.
    std::vector<int> CloseAndRead();

    std::unique_ptr<SoundPlayer> player_;

  private:
    std::string dir_;
};

// Samples of the device format in a duration, and back.
size_t DeviceSamples(double ms);
double DeviceMs(size_t samples);

}  // namespace tumbix::test
