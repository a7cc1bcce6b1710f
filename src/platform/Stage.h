#pragma once
// Presentation of the application window: orientation and display state. A desktop cannot
// lock its orientation, so the lock is remembered and counted but changes nothing there.

#include <QWidget>

namespace Stage {
enum class Orientation { Landscape, Portrait };

void setOrientation(Orientation orientation);
Orientation orientation();
int orientationRequests();  // how often the lock was set in this process

// Full screen that still takes keyboard input.
void setInteractiveFullScreen(QWidget *window);
}  // namespace Stage
