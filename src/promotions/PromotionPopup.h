#pragma once
// The pop-up item panel: the tiles of the variant's list (2 columns) and the item panel with
// its plus and minus buttons, the keypad, the remark pop-up and the picture pop-up of a tile,
// over PopupEntry. The action bar's close button closes the hosting callout. CompitItem,
// Offerspopup and BonosCatgView are its three variants.

#include "platform/View.h"
#include "promotions/PopupEntry.h"

#include <QMap>

class ItemRowDelegate;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;

class PromotionPopup : public View {
    Q_OBJECT
public:
    PopupEntry &logic() { return m_logic; }
    QListView *itemList() const { return m_lstm; }  // Lstm
    void tapItem(int row);
    // Closes the hosting callout; the opener's close listener runs.
    void closeCallout();

protected:
    explicit PromotionPopup(PopupEntry::Variant variant, QWidget *parent = nullptr);
    void viewActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;  // a double tap on a picture

private:
    void build();
    void openKeypad(PopupEntry::Field f);
    void openRemark();
    void syncPanel();
    void syncSelection();

    PopupEntry m_logic;
    bool m_activated = false;
    QListView *m_lstm;
    ItemRowDelegate *m_delegate = nullptr;
    QLabel *m_txtName, *m_serial, *m_external, *m_eqiv, *m_info = nullptr, *m_remark;
    QGroupBox *m_grpQty, *m_grpUnit2, *m_grpPrice, *m_grpDiscount = nullptr, *m_grpBonus;
    QMap<PopupEntry::Field, QPushButton *> m_fields;
    QMap<QString, QPushButton *> m_steps;
};
