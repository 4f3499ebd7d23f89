// The data folder of a run: the one given with --data, used in place, or a
// fresh temporary folder with the shipped default files, removed at the end.
#pragma once
#include <filesystem>
#include <string>

namespace scorvix::script {

class DataFolder {
public:
    // Throws std::runtime_error when no temporary folder can be made.
    static DataFolder temporary();
    static DataFolder given(std::filesystem::path dir) { return DataFolder(std::move(dir), false); }

    DataFolder(DataFolder&& o) noexcept : dir_(std::move(o.dir_)), owned_(o.owned_) { o.owned_ = false; }
    DataFolder& operator=(DataFolder&&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return dir_; }

private:
    DataFolder(std::filesystem::path dir, bool owned) : dir_(std::move(dir)), owned_(owned) {}
    std::filesystem::path dir_;
    bool owned_;
};

// Where the shipped game.dat and hscore.dat are found.
std::filesystem::path default_files_folder();

}  // namespace scorvix::script
