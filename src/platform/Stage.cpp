/*
 * Remembers the last orientation asked for and counts the requests, in variables shared by the
 * whole process, and brings a window to full screen as the active one. A null window is ignored.
 */
#include "platform/Stage.h"

namespace {
Stage::Orientation g_orientation = Stage::Orientation::Landscape;
int g_requests = 0;
}  // namespace

void Stage::setOrientation(Orientation orientation) {
    g_orientation = orientation;
    ++g_requests;
}

Stage::Orientation Stage::orientation() { return g_orientation; }

int Stage::orientationRequests() { return g_requests; }

void Stage::setInteractiveFullScreen(QWidget *window) {
    if (!window) return;
    window->setFocusPolicy(Qt::StrongFocus);
    window->showFullScreen();
    window->activateWindow();
}
