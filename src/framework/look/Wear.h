#pragma once
// Wearing her look on the standard rig, where a scene that shows her is built: the dinner date,
// shopping, the dance stage and the board. Photos in those scenes are captures, so they show it.
#include "framework/look/Look.h"

namespace engine {
class Node;
}

namespace look {

/// The texture cache's aliases become the look's replacements (LookPictures.h) in place of an
/// earlier look's. Called before a scene that shows her loads its layout, so that the standard
/// pictures the look replaces are never loaded: only the chosen ones are. A look picture the
/// assets lack is left out quietly here; wear() tells of it.
void usePictures(const Look& look);

/// Shows `look` on `girl` and `boy` (either may be null), as their layout has just built them:
///  - the aliases become the look's, as usePictures() makes them, so a part whose picture a
///    timeline switches later takes the look's one too;
///  - every part of theirs whose picture is replaced, or given back, takes its picture again;
///  - what is hidden at rest and chosen is shown: the crown, the handbag, the earrings, the eye
///    shadow, and on each hand the nails, rings, bracelet and sticker (found by name anywhere
///    under the girl; a piece an older layout lacks is left out quietly).
/// A look picture the assets lack is left out: the standard part stands (a nail or a ring stays
/// hidden), and one log line a call says how many were lacking. With the default look nothing
/// changes.
void wear(const Look& look, engine::Node* girl, engine::Node* boy);

/// No look picture stands in for a standard one any more: for a scene that shows the standard
/// rig without her look, built after one that wore it.
void takeOff();

}  // namespace look
