#pragma once

namespace vz {

class Engine;
class Node;

/// The sounds of the sea round the map: a wave now and then, and gulls less often.
namespace AmbientSounds {

/// Starts the rows' timers on the node, so that they pause while another screen covers it and end with it. The
/// first of a row comes one interval after the node is first shown.
void start(Node& owner, Engine& engine);

} // namespace AmbientSounds

} // namespace vz
