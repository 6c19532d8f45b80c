// Which keys went down while the program had the keyboard: the repeats of any other are not its.
#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace tumbix {

// A key already held down when the program's window gets the keyboard (held in another
// program, or stuck down in the X server after a window was minimised between its press and
// its release) reaches the new window as a run of repeats without a first press: pairs of a
// release and a press at one and the same time, which the toolkit does not always mark as
// repeats. Acting on them would, for Escape, minimise a window that has just opened.
class KeysSeenDown {
  public:
    // Whether a key event is the player's input here: a first press, a repeat of a key whose
    // first press came here, or the release that ends it. time: the window system's time of
    // the event in milliseconds, 0 when it gives none.
    bool Accept(int32_t key, bool press, bool autoRepeat, uint64_t time) {
        if (press) {
            const auto unseen = releasedUnseen_.find(key);
            const bool held =
                autoRepeat ? down_.count(key) == 0
                           : unseen != releasedUnseen_.end() && time != 0 && unseen->second == time;
            if (held) {
                return false;
            }
            releasedUnseen_.erase(key);
            down_.insert(key);
            return true;
        }
        if (down_.count(key) == 0) {
            releasedUnseen_[key] = time;  // a press at this same time is its repeat
            return false;
        }
        if (!autoRepeat) {
            down_.erase(key);
        }
        return true;
    }

  private:
    std::set<int32_t> down_;
    std::map<int32_t, uint64_t> releasedUnseen_;
};

}  // namespace tumbix
