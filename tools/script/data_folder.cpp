#include "data_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace scorvix::script {

namespace fs = std::filesystem;

namespace {
const char* const kDataFiles[] = {"game.dat", "hscore.dat"};
}

// The build's copy first, then the sources' own, so the driver also runs
// from a build that has not placed its data files yet.
fs::path default_files_folder() {
    for (const char* dir : {SCORVIX_DEFAULTS_DIR, SCORVIX_ASSETS_DIR}) {
        bool all = true;
        for (const char* f : kDataFiles) all = all && fs::is_regular_file(fs::path(dir) / f);
        if (all) return dir;
    }
    throw std::runtime_error(std::string("the default data files are in neither ") + SCORVIX_DEFAULTS_DIR +
                             " nor " + SCORVIX_ASSETS_DIR);
}

DataFolder DataFolder::temporary() {
    const fs::path from = default_files_folder();
    std::string tmpl = (fs::temp_directory_path() / "scorvix-script-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary data folder in " + fs::temp_directory_path().string());
    DataFolder d(fs::path(buf.data()), true);
    for (const char* f : kDataFiles) fs::copy_file(from / f, d.dir_ / f);  // throws on failure; d cleans up
    return d;
}

DataFolder::~DataFolder() {
    if (!owned_) return;
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

}  // namespace scorvix::script
