#pragma once

namespace rollgrave::app {

/// Gives the lower layers' ports their implementations. One that the host has provided already stays.
void wirePorts();

} // namespace rollgrave::app
