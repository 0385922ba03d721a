#pragma once

namespace rollgrave::host {

class GlRenderer;
class Window;

/// Feeds the current run with input and real time, and draws it when it changed, until it has exited.
void runMainLoop(Window& window, GlRenderer& renderer);

} // namespace rollgrave::host
