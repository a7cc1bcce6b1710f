/*
 * Builds the pop-up that shows an item's picture. openForCurrentLine() looks up the picture of the
 * list's current line and hands it to open(), which lays out the label and the close key. The
 * caller's `shown` pixmap carries the last picture from one opening to the next.
 */
#include "archive/DocumentPictureCallout.h"

#include "archive/DetailLinesModel.h"
#include "core/Connection.h"
#include "platform/Callout.h"
#include "platform/View.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

Callout *DocumentPictureCallout::open(QWidget *anchor, View *host, const QPixmap &picture) {
    auto *callout = new Callout(anchor, host);
    callout->setObjectName(QStringLiteral("OpenPic"));
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    auto *img = new QLabel(box);
    img->setObjectName(QStringLiteral("img"));
    img->setAlignment(Qt::AlignCenter);
    img->setMinimumSize(500, 340);
    // Fitted without distortion: a 1000 x 1000 picture becomes 340 x 340. A null pixmap leaves the
    // label blank at its minimum size.
    if (!picture.isNull()) img->setPixmap(picture.scaled(500, 340, Qt::KeepAspectRatio));
    auto *close = new QPushButton(QStringLiteral("إغلاق"), box);
    close->setObjectName(QStringLiteral("CmdClose"));
    close->setMinimumSize(140, 56);
    layout->addWidget(img, 1);
    layout->addWidget(close);
    callout->setContent(box);
    QObject::connect(close, &QPushButton::clicked, callout, [callout] { callout->closeWith(); });
    callout->openAnchored();
    return callout;
}

Callout *DocumentPictureCallout::openForCurrentLine(QWidget *anchor, View *host, const QTableView *list,
                                                    QPixmap &shown) {
    const QModelIndex current = list->currentIndex();
    const auto *model = qobject_cast<const DetailLinesModel *>(list->model());
    if (model && current.isValid() && current.row() < model->lines().size())
        if (const auto pic = DocumentDetail::picture(Connection::sqlConnection, model->lines().at(current.row()).ItemCode)) {
            // Bytes that do not decode leave p null, so `shown` is cleared as well. Without a
            // current line `shown` is not touched.
            QPixmap p;
            p.loadFromData(*pic);
            shown = p;
        }
    return open(anchor, host, shown);
}
