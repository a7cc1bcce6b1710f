// The stored density really scales the layout: a view designed at 160 dpi is drawn 1.5
// times larger at 240. The scale is fixed before the application exists, so this test has
// its own main.
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "platform/Device.h"
#include "platform/Storage.h"

#include <QApplication>
#include <QtTest>

class TstDensityScale : public QObject {
    Q_OBJECT
public:
    double dpi = 0;
private slots:
    void storedDensityScalesTheLayout() {
        QCOMPARE(dpi, 240.0);
        QWidget w;
        w.setFixedSize(200, 100);
        w.show();
        const QImage shot = w.grab().toImage();
        QCOMPARE(shot.size(), QSize(300, 150));
    }
};

int main(int argc, char **argv) {
    {
        Sql::OwnConnection db(Storage::databasePath());
        Sql::exec(db, "DROP TABLE IF EXISTS DeviceInfo");
        Sql::exec(db, "CREATE TABLE DeviceInfo (DPI INTEGER)");
        Sql::exec(db, "INSERT INTO DeviceInfo VALUES (120)");
        Sql::exec(db, "INSERT INTO DeviceInfo VALUES (240)");
    }
    // A screen that fits the layout at 240.
    Device::overrideScreenResolution(QSize(1920, 1200));
    TstDensityScale t;
    t.dpi = Vendrolix::prepareDensity(argc, argv);
    QApplication app(argc, argv);
    return QTest::qExec(&t, argc, argv);
}
#include "tst_densityscale.moc"
