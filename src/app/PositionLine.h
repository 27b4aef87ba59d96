#pragma once

namespace vz {

class Audio;
class Director;
class Label;
class TileLink;

/// Underlines a coordinate label. With a link, a tap on it goes back to the sea map and opens tile (x, y) there;
/// without one the line is only a look. The line is drawn beside the label, in its parent.
void drawPositionLine(Label& label, int x, int y, Director& director, Audio& audio, TileLink* link);

} // namespace vz
