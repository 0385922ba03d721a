#pragma once

#include <string>

namespace rollgrave::social {

enum class DataFormat { Text, Binary };

/// What a query calls on the server, and how it travels.
class Action {
public:
    /// A game action: identified, signed and numbered.
    static Action of(std::string action, DataFormat dataFormat = DataFormat::Text, bool queued = true, int attempts = 1,
                     bool needOnlySignature = false);
    /// A script below the server's base address: identified, signed or numbered only when asked.
    static Action ofSubUrl(std::string sub, DataFormat dataFormat = DataFormat::Binary, bool queued = true,
                           int attempts = 1, bool needFixedArgs = false, bool needSeq = false);
    static Action ofGlobalUrl(std::string url, DataFormat dataFormat = DataFormat::Binary, bool queued = true,
                              int attempts = 1, bool needFixedArgs = false);

    Action& setFirstPush() {
        firstPush = true;
        return *this;
    }

    std::string action;    ///< Sent as the argument "action"; empty for scripts and full addresses.
    std::string sub;       ///< The script's path.
    std::string globalUrl; ///< Takes the place of base address and path.
    DataFormat dataFormat;
    int attempts;
    bool queued;
    bool needFixedArgs = false; ///< Identity and signature.
    bool needOnlySignature = false;
    bool firstPush = false; ///< Joins the queue at its head.
    bool needSeq = true;

private:
    Action(DataFormat format, bool isQueued, int sends) : dataFormat(format), attempts(sends), queued(isQueued) {}
};

} // namespace rollgrave::social
