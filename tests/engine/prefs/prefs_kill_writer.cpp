// The child of the preferences kill test: writes a game's progress in a loop until it is killed.
// After each Save it writes the iteration's number (an int32) to the given descriptor, so the parent
// knows what must survive.
//   prefs_kill_writer DATA_DIR FD

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/prefs/player_prefs.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR FD\n", argv[0]);
        return 2;
    }
    const int fd = std::atoi(argv[2]);
    using engine::PlayerPrefs;
    if (!PlayerPrefs::Open(argv[1])) return 1;
    // Go on from the last complete iteration a killed writer left, so every round extends one file.
    int start = 0;
    const std::string car = PlayerPrefs::GetString("NowCar");
    if (car.starts_with("Car")) start = std::atoi(car.c_str() + 3) + 1;
    for (int32_t i = start;; ++i) {
        PlayerPrefs::SetInt("Coin", i);
        PlayerPrefs::SetInt("NowLevel", i);
        PlayerPrefs::SetString("NowCar", "Car" + std::to_string(i));
        PlayerPrefs::Save();
        if (write(fd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) return 3;
    }
}
