#include "platform/CaptionHeaderRenderer.h"

#include <QListView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

// The grids show our captions, never the model's own header texts (the models of our
// grids are rows of records whose field names would otherwise show).
class TstCaptionHeader : public QObject {
    Q_OBJECT

private slots:
    void tableShowsTheGivenCaptions() {
        QStandardItemModel model(2, 3);
        model.setHorizontalHeaderLabels({"Code", "Name", "Total"});
        QTableView table;
        table.setModel(&model);
        CaptionHeaderRenderer *header =
            CaptionHeaderRenderer::install(&table, {QStringLiteral("الرقم"), QStringLiteral("الاسم")});
        QCOMPARE(table.horizontalHeader(), header);
        QCOMPARE(header->count(), 3);  // the grid's columns, not the captions, count
        QCOMPARE(header->caption(0), QStringLiteral("الرقم"));
        QCOMPARE(header->caption(2), QString());  // no caption given: an empty cell, not "Total"

        // The cells are sized by the caption: a longer caption asks for a wider section.
        header->setCaptions({QStringLiteral("ر"), QStringLiteral("اسم الزبون الكامل كما في السجل")});
        QVERIFY(header->sectionSizeHint(1) > header->sectionSizeHint(0));
        QVERIFY(header->sizeHint().height() >= 48);

        table.resize(600, 200);
        const QImage shot = table.grab().toImage();
        QVERIFY(!shot.isNull());
    }

    void standsAloneAboveAList() {
        QListView list;
        CaptionHeaderRenderer header({QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("ج")});
        QCOMPARE(header.count(), 3);
        header.setCaptions({QStringLiteral("أ")});
        QCOMPARE(header.count(), 1);
        QCOMPARE(header.captions(), QStringList{QStringLiteral("أ")});
    }
};

QTEST_MAIN(TstCaptionHeader)
#include "tst_captionheader.moc"
