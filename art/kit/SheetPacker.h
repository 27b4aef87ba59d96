#pragma once

#include "kit/Canvas.h"

#include <string>
#include <vector>

namespace vz::art {

/// Gathers named frames, trims their empty borders and packs them into one texture with its frame list.
class SheetPacker {
public:
    void add(std::string frame, const Canvas& picture);

    struct Packed {
        Canvas texture;
        std::string plist;
        std::vector<std::string> frames;
    };
    /// Packs every frame added so far; `texture` is the file name that the sheet names beside it.
    [[nodiscard]] Packed pack(const std::string& texture) const;

private:
    struct Frame {
        std::string name;
        Canvas pixels;
        int trimX, trimY, width, height;
    };
    std::vector<Frame> frames_;
};

} // namespace vz::art
