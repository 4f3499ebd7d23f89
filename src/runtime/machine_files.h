// game.dat and hscore.dat: reading at start-up, writing at exit.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace scorvix {

struct MachineState;

// An empty text means success; otherwise a message naming the file and line.
// Only plain files of at most 64 KB are read. On failure the state may hold
// the values of a file read before; start-up stops. `failed_file`, when
// given, gets the name of the file that failed and `missing` whether it is
// simply not there.
struct LoadFailure {
    std::string file;
    bool missing = false;
};
std::string load_machine_state(MachineState& m, const std::filesystem::path& dir,
                               LoadFailure* failure = nullptr);
std::string save_machine_state(const MachineState& m, const std::filesystem::path& dir);
std::string save_high_scores(const MachineState& m, const std::filesystem::path& dir);

// The contents of a file already read, as start-up reads them; the state
// changes only when the whole file is good.
std::string read_game_dat(MachineState& m, std::string_view bytes);
std::string read_hscore_dat(MachineState& m, std::string_view bytes);

std::string game_dat_bytes(const MachineState& m);
std::string hscore_dat_bytes(const MachineState& m);

// Writes a temporary file in the same folder, syncs it to the disk, renames it
// over the old one and syncs the folder, so neither an interrupted save nor a
// power cut leaves a torn or empty file. A symbolic link is written through to
// the file it names; the file keeps its permissions; a failed save removes
// its temporary file and leaves the old one as it was.
std::string write_file_atomic(const std::filesystem::path& file, const std::string& bytes);

}  // namespace scorvix
