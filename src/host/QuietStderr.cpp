/*
 * Points the descriptor of standard error itself at /dev/null, which also silences C libraries,
 * and later restores it from a duplicate.
 */
#include "host/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace rollgrave::host {

QuietStderr::QuietStderr() : original_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a duplicate there is no way back, so nothing is redirected.
    if (original_ < 0) {
        return;
    }
    if (const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
}

QuietStderr::~QuietStderr() {
    if (original_ >= 0) {
        ::dup2(original_, STDERR_FILENO);
        ::close(original_);
    }
}

} // namespace rollgrave::host
