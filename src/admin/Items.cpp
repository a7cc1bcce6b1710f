/*
 * Shows an item form beside a list and moves values between the widgets, m_record and ItemEditor.
 * m_record holds what the input widgets do not: the code, the stored flag and the picture. save
 * overlays the widgets' values on a copy of it, and a successful save resets the form for a new
 * item. Both ways of getting a picture park the typed texts in GlobalItem and put them back when
 * the picture arrives.
 */
#include "admin/Items.h"

#include "admin/GlobalItem.h"
#include "core/Sql.h"
#include "platform/CameraSource.h"
#include "platform/Navigator.h"
#include "platform/PictureRoll.h"
#include "platform/ViewRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>

Items::Items() {
    setTitle(QStringLiteral("الأصناف"));
    const auto edit = [this](const char *name) {
        auto *e = new QLineEdit(content());
        e->setObjectName(QLatin1String(name));
        return e;
    };
    const auto key = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, content());
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(56);
        return b;
    };
    m_form->addRow(QStringLiteral("الاسم"), TxtName = edit("TxtName"));
    m_form->addRow(QStringLiteral("السعر"), txtPrice = edit("txtPrice"));
    m_form->addRow(QStringLiteral("الباركود"), TxtBarCode = edit("TxtBarCode"));
    Lst = new QComboBox(content());
    Lst->setObjectName(QStringLiteral("Lst"));
    m_form->addRow(QStringLiteral("الفئة"), Lst);
    CkOn = new QCheckBox(QStringLiteral("فعال"), content());
    CkOn->setObjectName(QStringLiteral("CkOn"));
    m_form->addRow(CkOn);
    theImage = new QLabel(content());
    theImage->setObjectName(QStringLiteral("theImage"));
    theImage->setFixedSize(160, 120);
    LblPath = new QLabel(content());
    LblPath->setObjectName(QStringLiteral("LblPath"));
    m_form->addRow(theImage, LblPath);
    auto *keys = new QHBoxLayout;
    keys->addWidget(CmdCamera = key(QStringLiteral("الكاميرا"), "CmdCamera"));
    keys->addWidget(CmdBrawse = key(QStringLiteral("الصور"), "CmdBrawse"));
    keys->addWidget(CmdClear = key(QStringLiteral("بلا صورة"), "CmdClear"));
    // Only the case of the first letter separates this button from CmdClear above, which is
    // visible and removes the picture.
    cmdClear = key(QStringLiteral("مسح"), "cmdClear");
    cmdClear->hide();  // a key of the layout with no action
    m_form->addRow(keys);
    m_form->addRow(CmdSave);
    m_form->addRow(CmdBack = key(QStringLiteral("الرئيسية"), "CmdBack"));
    m_form->addRow(message());
    LstItems = makeList("LstItems");
    // The cast is unchecked, so content() must already have a QHBoxLayout when this constructor
    // body runs.
    static_cast<QHBoxLayout *>(content()->layout())->addWidget(LstItems, 3);

    connect(LstItems, &QListView::clicked, this, [this](const QModelIndex &i) { chooseItem(i.row()); });
    connect(CmdSave, &QPushButton::clicked, this, &Items::save);
    connect(CmdBack, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = mainNavigator()) nav->popToFirstView();
    });
    connect(CmdBrawse, &QPushButton::clicked, this, &Items::Cam);
    connect(CmdCamera, &QPushButton::clicked, this, &Items::camera);
    // Only the record in memory changes here; the stored picture becomes null at the next save.
    connect(CmdClear, &QPushButton::clicked, this, [this] {
        m_record.picture = QVariant();
        LblPath->clear();
        showPicture();
    });
}

void Items::FillCategoies() {
    Fill();
    FillItems();
}

// The category code travels as the entry's data: chooseItem finds the entry by it and save reads
// it back, so both depend on it being a 64-bit integer here.
void Items::Fill() {
    Lst->clear();
    for (const WsItem &c : ItemEditor::categories(db())) Lst->addItem(c.Name, c.Code.toLongLong());
}

// Reloads the list and starts a new, unstored record. The category choice is not touched, so it
// carries over to the next item.
void Items::FillItems() {
    m_rows = ItemEditor::items(db());
    setRows(LstItems, m_rows);
    // A fresh Form is inactive, so the box's state is copied into it to keep record and box in
    // agreement.
    const bool active = CkOn->isChecked();
    m_record = ItemEditor::Form();
    // Same rule as ItemEditor::nextCode, but taken from the rows just read without a second query:
    // six rows give code 7.
    m_record.code = m_rows.size() + 1;
    m_record.active = active;
    TxtCode->setText(QString::number(m_record.code));
    TxtName->clear();
    txtPrice->setText(m_record.price);
    TxtBarCode->clear();
    LblPath->clear();
    showPicture();
}

// The row indexes m_rows, which must therefore match what the list shows. If the item can no
// longer be loaded, the form keeps its present contents.
void Items::chooseItem(int row) {
    if (row < 0 || row >= m_rows.size()) return;
    const auto loaded = ItemEditor::load(db(), m_rows.at(row).Code.toLongLong());
    if (!loaded) return;
    m_record = *loaded;
    TxtCode->setText(QString::number(m_record.code));
    TxtName->setText(m_record.name);
    txtPrice->setText(m_record.price);
    TxtBarCode->setText(m_record.barCode);
    CkOn->setChecked(m_record.active);
    // The spinner follows the item, so a save keeps it in its own category.
    const int index = m_record.category ? Lst->findData(*m_record.category) : -1;
    // An item without a category, or with one that is not in the list, gives index -1. Nothing is
    // then selected, and save refuses until a category is chosen.
    Lst->setCurrentIndex(index);
    GlobalItem::ItemName = m_record.name;
    GlobalItem::ItemPrice = m_record.price;
    showPicture();
}

// Works on a copy, so a refused save leaves m_record and the typed values in place for correction.
bool Items::save() {
    ItemEditor::Form f = m_record;
    f.name = TxtName->text();
    f.price = txtPrice->text();
    f.barCode = TxtBarCode->text();
    f.active = CkOn->isChecked();
    f.category = Lst->currentIndex() >= 0 ? std::optional<qint64>(Lst->currentData().toLongLong())
                                          : std::nullopt;
    QString error;
    if (!ItemEditor::save(db(), f, &error)) {
        tell(error);
        return false;
    }
    tell({});
    // The record is new again after this, so pressing save twice does not update the same item
    // twice; the second press is an attempt to insert the next code.
    FillItems();
    return true;
}

void Items::Cam() {
    GlobalItem::ItemName = TxtName->text();
    GlobalItem::ItemPrice = txtPrice->text();
    GlobalItem::ItemCode = TxtCode->text();
    GlobalItem::Sts = !m_record.stored;
    // The callback restores the texts parked above before showing the picture. save takes the code
    // from m_record, so restoring TxtCode does not change which item is written.
    PictureRoll::browse(this, [this](const QByteArray &bytes, const QString &path) {
        TxtName->setText(GlobalItem::ItemName);
        txtPrice->setText(GlobalItem::ItemPrice);
        TxtCode->setText(GlobalItem::ItemCode);
        takePicture(bytes, path);
    });
}

void Items::camera() {
    // The source is created and connected once and then reused; connecting at each call would run
    // the handler several times for one picture.
    if (!m_camera) {
        m_camera = PictureSource::create(this);
        connect(m_camera, &PictureSource::captured, this, [this](const QByteArray &bytes) {
            TxtName->setText(GlobalItem::ItemName);
            txtPrice->setText(GlobalItem::ItemPrice);
            takePicture(bytes, QString());
        });
    }
    // Checked before GlobalItem is written, so without a camera the call changes nothing there.
    if (!m_camera->hasCamera()) return;
    GlobalItem::ItemName = TxtName->text();
    GlobalItem::ItemPrice = txtPrice->text();
    m_camera->capture(this);
}

void Items::takePicture(const QByteArray &bytes, const QString &path) {
    m_record.picture = bytes;  // stored as the picture's bytes, as every other writer does
    LblPath->setText(path);
    showPicture();
}

void Items::showPicture() {
    QPixmap p;
    if (m_record.picture.isValid() && !m_record.picture.isNull()) p.loadFromData(m_record.picture.toByteArray());
    // Bytes that cannot be decoded leave the pixmap null, which empties the label. Otherwise the
    // picture fits within 160 by 120: one of 400 by 400 is shown at 120 by 120.
    theImage->setPixmap(p.isNull() ? QPixmap() : p.scaled(theImage->size(), Qt::KeepAspectRatio));
}

VX_REGISTER_VIEW(Items, "Items")
