/*
 * Chooses the picture source callers get: the installed factory's if one is set, otherwise the Qt
 * Multimedia one.
 */
#include "platform/CameraSource.h"

#include "platform/CameraMultimedia.h"

namespace {
PictureSource::Factory g_factory;
}

PictureSource *PictureSource::create(QObject *parent) {
    if (g_factory) return g_factory(parent);
    return new MultimediaPictureSource(parent);
}

void PictureSource::setFactory(Factory factory) { g_factory = std::move(factory); }
