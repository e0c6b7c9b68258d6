#pragma once

class QPoint;
class QWidget;

namespace kelvane {

// Opens a top-level window with the top-left corner of its frame (title bar and border included)
// at this point of the screen. On X11 the toolkit places the client area there instead, since a
// window manager says how large its frame is (_NET_FRAME_EXTENTS) only once it manages the window:
// the window is placed once more when it is first exposed, where the frame is known. Without a
// window manager there is no frame, and the client area stays at the point.
void placeFrameAt(QWidget& window, const QPoint& topLeft);

}  // namespace kelvane
