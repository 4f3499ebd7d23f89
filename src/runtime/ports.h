// What the core asks of the world around it. The desktop and the headless
// driver each implement these.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace scorvix {

class Random {
public:
    virtual ~Random() = default;
    // A uniform whole number 1..n.
    virtual int draw(int n) = 0;
};

class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    // Starts sounds/FILE asynchronously, stopping the cue still playing.
    virtual void play(const std::string& file) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // The desktop's "open" action for a web address; failures are not reported.
    virtual void open(const std::string& address) = 0;
};

// A small read-only settings lookup in place of a system registry, and a way
// to start a program without a shell.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    virtual std::optional<std::string> read_value(const std::string& root, const std::string& key,
                                                  const std::string& value) = 0;
    virtual bool file_exists(const std::string& path) = 0;
    virtual bool run(const std::string& path) = 0;
};

enum class DialogIcon { None, Question, Warning, Critical, Information };
enum class DialogButtons { Ok, YesNo };
enum class DialogAnswer { Ok, Yes, No };

// A message box: a request that the front end answers later.
struct Dialog {
    std::string title;
    std::string text;
    DialogIcon icon = DialogIcon::None;
    DialogButtons buttons = DialogButtons::Ok;
    std::function<void(DialogAnswer)> on_answer;
};

}  // namespace scorvix
