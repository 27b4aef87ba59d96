#pragma once

#include "engine/scene/Node.h"
#include "view/world/MarchLine.h"

namespace vz {

class Engine;

/// The footprints of a fleet's way, gliding from its start to its end. However long the way, it draws at most
/// `MAX_FOOTPRINT_COUNT`; a longer one keeps them round the point of the way nearest the screen's centre. A
/// footprint shows only while it lies on the way, so the tracks need no clipping and draw in one batch together.
class Track : public Node {
public:
    static constexpr int MAX_FOOTPRINT_COUNT = 68;
    static constexpr double STEP = 32;

    Track(Engine& engine, const MarchLine& line);

    [[nodiscard]] static int footprintsFor(double distance);

protected:
    void update(double seconds) override;

private:
    Node* batch_;
    double distance_;
    bool windowed_;
    int phase_ = 0;
};

} // namespace vz
