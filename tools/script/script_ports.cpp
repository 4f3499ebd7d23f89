#include "script_ports.h"

namespace scorvix::script {

int ScriptRandom::draw(int n) {
    if (!queued_.empty()) {
        Queued q = queued_.front();
        queued_.pop_front();
        if (q.value < 1 || q.value > n) {
            if (!bad) bad = BadDraw{q.value, n, q.line};
            return 1;  // the handler finishes; the script stops after it
        }
        return q.value;
    }
    // u in [0, 1) from one 32-bit word, then the whole part of u * n, plus
    // one: the same on every platform for a given seed.
    const double u = static_cast<double>(gen_()) / 4294967296.0;
    return static_cast<int>(u * n) + 1;
}

std::string RecordedCues::take() {
    std::string out;
    for (const auto& f : played) {
        if (!out.empty()) out += ' ';
        out += f;
    }
    played.clear();
    return out;
}

std::optional<std::string> ScriptSysInfo::read_value(const std::string& /*root*/, const std::string& key,
                                                     const std::string& value) {
    if (key.ends_with("Shared Tools\\MSINFO") && value == "PATH") return path;
    if (key.ends_with("Shared Tools Location") && value == "MSINFO") return location;
    return std::nullopt;
}

}  // namespace scorvix::script
