#pragma once
// A photo screen on its own navigator over a fresh database, with a test picture source
// that hands over `picture`; dialogs are answered and recorded.

#include "PhotoFixture.h"
#include "TestDb.h"

#include "platform/CameraTestSource.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/View.h"

#include <QPushButton>
#include <QTest>
#include <memory>

struct PhotoScreenHarness {
    std::unique_ptr<TestDb> db;
    std::unique_ptr<Navigator> nav;
    TestPictureSource *camera = nullptr;  // the source of the screen last built
    QByteArray picture = PhotoFixture::png({400, 200}, Qt::red, Qt::blue);

    bool setUp(const QList<QPair<int, QString>> &photoTypes = {}) {
        db = std::make_unique<TestDb>();
        PictureSource::setFactory([this](QObject *parent) {
            camera = new TestPictureSource(parent);
            camera->picture = picture;
            return camera;
        });
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        return PhotoFixture::buildSchema(photoTypes);
    }
    void tearDown() {
        nav.reset();
        PictureSource::setFactory({});
        MobileServices::setResponder({});
        db.reset();
    }
    // The screen pushed, shown at 1280 x 800; `beneath`, when given, is pushed first.
    View *open(const QString &name, const QVariantMap &data, const QString &beneath = {}) {
        nav = std::make_unique<Navigator>();
        nav->resize(1280, 800);
        nav->show();
        if (!beneath.isEmpty()) nav->pushView(beneath, {});
        View *screen = nav->pushView(name, data);
        (void)QTest::qWaitForWindowExposed(nav.get());
        return screen;
    }
    static void click(QWidget *screen, const char *button) {
        screen->findChild<QPushButton *>(QLatin1String(button))->click();
    }
    static void takeAndSave(QWidget *screen) {
        click(screen, "CmdCamera");
        click(screen, "CmdSave");
    }
};
