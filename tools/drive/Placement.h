#pragma once

#include <string>
#include <vector>

// Where the interface's pieces stand against each other and against the screen's edges, as a player would frown at
// it. Only what is visible now is looked at, each layer (a screen or a window) on its own, and each screen also
// against the screens drawn over it.
namespace drive {

// Each fault as one line that names the nodes, or none:
// - a control that lies over another's text, label or small control (a badge on its own button's corner is meant);
// - two labels that run into each other;
// - either of those between a screen and one drawn over it, where nothing between hides the lower piece, unless the
//   lower one is larger than the control on top, as a shelf passing below the dock is;
// - a text or label of a screen, not in a list, that the panel of a screen drawn over it covers only in part, with no
//   dimmer between;
// - a text, label or control of a screen or a window, or a control in the world such as a tool on the salon's table,
//   that comes nearer to the screen's edge than the margin of the look, unless it scrolls with a list that can move
//   or runs along the whole edge; the same of any other picture of a screen that is not scaled to fit;
// - a text, label or control of a window that overhangs the window's frame, unless it sits on the frame's edge, as
//   the close button and the title ribbon do;
// - a panel too large to be a piece that holds texts or controls, such as a box for typing or a board of results,
//   that comes nearer to the screen's sides than the margin, unless it scrolls or runs across the whole width;
// - a text of a window that a tip, open over the window, covers only in part.
std::vector<std::string> PlacementFaults();

}  // namespace drive
