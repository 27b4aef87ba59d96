#pragma once

namespace vz {

class LayoutRoot;
class Node;
class TextBox;
class UserProxy;

/// The player's four resource counters at the top of a castle sheet, from the piece "layout/part/resources".
/// Metal shows from castle level 11 and oil from 16, when the castle has learnt to use them.
class ResourceHeader {
public:
    static constexpr int METAL_FROM = 11;
    static constexpr int OIL_FROM = 16;

    /// Finds the counters in the sheet's layout; a layout without them is an error that names it.
    explicit ResourceHeader(const LayoutRoot& root);

    void show(const UserProxy& user);

private:
    TextBox& food_;
    TextBox& stone_;
    TextBox& metal_;
    TextBox& oil_;
    Node& metalPanel_;
    Node& oilPanel_;
};

} // namespace vz
