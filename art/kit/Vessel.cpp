#include "kit/Vessel.h"

#include <cmath>
#include <numbers>

namespace vz::art {

using namespace palette;

namespace {

// A hull along x, bow towards +x: full amidships, narrowing to a raised bow and a squared stern.
void hull(Model& m, const Rig& r) {
    std::vector<Section> sections;
    constexpr int steps = 9;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps; // 0 stern, 1 bow
        const double x = (t - 0.5) * r.length;
        const double w = r.beam / 2 *
                         (t < 0.6 ? 0.78 + 0.22 * std::sin(t / 0.6 * std::numbers::pi / 2)
                                  : std::cos((t - 0.6) / 0.4 * std::numbers::pi / 2) + 0.02);
        const double d = r.freeboard * (1 + 0.35 * std::pow(std::abs(t - 0.45) / 0.55, 2));
        sections.push_back({x, {{-w, d}, {-w * 0.78, 0}, {w * 0.78, 0}, {w, d}}});
    }
    m.loft(sections, r.hull, r.deck);
    // A pale band along the side and a dark rail above it.
    m.loft({{-r.length * 0.42,
             {{-r.beam * 0.5, r.freeboard * 0.55},
              {r.beam * 0.5, r.freeboard * 0.55},
              {r.beam * 0.5, r.freeboard * 0.7},
              {-r.beam * 0.5, r.freeboard * 0.7}}},
            {r.length * 0.25,
             {{-r.beam * 0.5, r.freeboard * 0.55},
              {r.beam * 0.5, r.freeboard * 0.55},
              {r.beam * 0.5, r.freeboard * 0.7},
              {-r.beam * 0.5, r.freeboard * 0.7}}}},
           r.hull.lighter(0.45));
}

} // namespace

Model vessel(const Rig& r, double brace) {
    Model m;
    hull(m, r);
    if (r.castle)
        m.box({-r.length * 0.5 + 2, -r.beam * 0.36, r.freeboard}, {r.length * 0.2, r.beam * 0.72, 7},
              r.hull.lighter(0.1));
    if (r.cargo)
        for (int i = 0; i < 3; ++i)
            m.box({-r.length * 0.1 + i * 8.0, -5 + (i % 2) * 3.0, r.freeboard}, {6, 6, 5}, wood.lighter(0.2));
    for (int k = 0; k < r.masts; ++k) {
        const double x = r.masts == 1 ? r.length * 0.05 : r.length * (0.2 - 0.3 * k);
        const double mast = r.sailHeight * 1.5;
        m.prism({x, 0, r.freeboard}, 1.3, mast, 6, wood.darker(0.25), 1);
        // The sail in horizontal bands, just ahead of the mast so the two never cross.
        // Braced round the mast, as a quarter wind would set it, so that the eye sees the cloth.
        Model sail;
        const int bands = 4;
        const double band = r.sailHeight / bands;
        const double width = r.sailWidth * (k == 0 ? 1 : 0.85);
        for (int b = 0; b < bands; ++b)
            sail.box({x + 1.6 + std::sin((b + 0.5) / bands * std::numbers::pi) * 2.5, -width / 2,
                      r.freeboard + mast * 0.28 + b * band},
                     {1.2, width, band}, b % 2 ? r.stripe : r.sail)
                .glow = 0.55;
        sail.box({x - 1, -width * 0.55, r.freeboard + mast * 0.28 + r.sailHeight}, {1.6, width * 1.1, 1.4},
                 wood.darker(0.2));
        sail.turn(brace, {x, 0, 0});
        m.append(sail);
        m.box({x + 1.2, -0.6, r.freeboard + mast - 1}, {r.sailWidth * 0.35, 0.6, 5}, titleRed);
    }
    return m;
}

} // namespace vz::art
