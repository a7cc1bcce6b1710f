#pragma once
// The item panel of the promotion pop-ups, without pixels: the list entry's core (keeping 4
// decimals, no rules, no balance check) over the pop-up's list, with each variant's
// activation, tap, item loading and bonus check. The price is locked in every variant, so a
// line takes it as it was loaded (0.125 stays 0.125), and an existing line keeps every value
// the representative leaves alone; only a bundle's preset values come cut to two decimals.
//
//   Composite      (CompitItem):    GCateg's components with preset values; a tap applies the
//                                   line at once; the bundle's Edit flags open the groups;
//                                   bonus within GMaxB (which no opener sets).
//   Offer          (Offerspopup):   items of OfferCode's categories; bonus while the free
//                                   goods under the item's offer category are below QTY x GBons.
//   CategoryBonus  (BonosCatgView): items of the category GCateg; bonus given/GMaxB, and past
//                                   the entitlement the dialog and closing.

#include "entry/ItemEntry.h"
#include "entry/ItemRowModel.h"
#include "promotions/PopupItems.h"

#include <QObject>

class PopupEntry : public QObject {
    Q_OBJECT
public:
    enum class Variant { Composite, Offer, CategoryBonus };
    using Field = ItemEntry::Field;

    explicit PopupEntry(Variant variant, OrderClass *document = nullptr, QObject *parent = nullptr);

    Variant variant() const { return m_variant; }
    ItemEntry &entry() { return m_entry; }
    const ItemEntry &entry() const { return m_entry; }
    ItemRowModel &rows() { return m_rows; }
    EntryPanel &panel() { return m_entry.panel; }
    void setDatabase(const QSqlDatabase &db) { m_entry.setDatabase(db); }

    double GBon = 0;       // bonus given in the pop-up
    double CurrValue = 0;  // the field's number when the keypad opened
    int Clicks = 0;        // GClicks, copied; nothing depends on it
    bool grpBonEnabled = false;  // BonosCatgView's GrpBon
    bool hideOutOfStock = false;

    // Activation: the shared steps, the channel read, the list.
    void FillCategoies();
    // A tap on the tile at `row` (-1: beside the tiles).
    void tap(int row);
    // Plus and minus of a field; the bonus plus asks the variant's check.
    void step(Field f, int delta);
    // The keypad: opening on a field, and its OK with the typed text; text that is no
    // keypad value gives the field back its text from the opening and changes no line.
    bool keypadOpens(Field f);
    void keypadOk(Field f, const QString &typed);
    // The remark pop-up's OK.
    void setRemark(const QString &text);
    // Lines into their tiles and the recount of the bonus given.
    void UpdateData();
    // Whether more free goods may be given on the current item (Offerspopup); a failed read
    // sets the bonus to 0.
    bool GetCountForCategory();
    // LblInfo (BonosCatgView): the bonus given, "/", GMaxB; written at activation and after
    // every change of a line.
    QString LblInfo;

signals:
    void panelChanged();
    // Past the entitlement (BonosCatgView): the dialog is shown and the pop-up closes.
    void closeRequested();

private:
    void displayItem(double code);
    void AddItem();
    void refuse();
    double listedBonusExcept(double code) const;
    bool offerAllows(double typed, bool typedWhole);

    Variant m_variant;
    ItemRowModel m_rows;
    ItemEntry m_entry;
    PopupItems::CompositFlags m_flags;
    bool m_offerReadFailed = false;
    QString m_textAtOpening;  // the field's text when the keypad opened
};
