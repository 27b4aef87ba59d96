#pragma once

namespace vz {

class Renderer;
class Sprite;

/// Draws the sprite in grey from now on; its children keep their colours. The grey program is built from its
/// files the first time and kept for the run. False when it cannot be had, which has been logged.
bool addGrayFilter(Sprite& sprite, Renderer& renderer);

/// Gives the sprite the standard program again.
void removeFilter(Sprite& sprite);

} // namespace vz
