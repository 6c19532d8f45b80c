// Which keys went down while the program had the keyboard: the repeats of any other are not its.
#pragma once

#include <cstdint>
#include <set>

namespace tumbix {

// A key already held down when the program's window gets the keyboard (held in another
// program, or stuck down in the X server after a window was minimised between its press and
// its release) reaches the new window as a run of repeats without a first press. Acting on
// them would, for Escape, minimise a window that has just opened.
class KeysSeenDown {
  public:
    // Whether a key event is the player's input here: a first press, a repeat of a key whose
    // first press came here, or the release that ends it.
    bool Accept(int32_t key, bool press, bool autoRepeat) {
        if (press && !autoRepeat) {
            down_.insert(key);
            return true;
        }
        if (down_.count(key) == 0) {
            return false;
        }
        if (!press && !autoRepeat) {
            down_.erase(key);
        }
        return true;
    }

  private:
    std::set<int32_t> down_;
};

}  // namespace tumbix
