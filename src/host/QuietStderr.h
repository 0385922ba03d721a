#pragma once

namespace rollgrave::host {

/// Discards what is written to standard error while it lives. The system's libraries print a line for every display
/// server and sound card that they fail to find; the game says in one line of its own what came of the search.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int original_;
};

} // namespace rollgrave::host
