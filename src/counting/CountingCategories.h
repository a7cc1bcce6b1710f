#pragma once
// The families count screen: the categories of the customer's loyalty tier in Lstm, the item
// panel with the found quantity and faces (plus, minus and the keypad), the tier's targets
// shown read-only, the line remark, the extra points achieved against the tier's target, and
// the camera button to the loyalty photos. Every change goes into the current document's
// line of the category at once (FamiliesEntry); the frame's checkout scores and saves.
//
// The targets are the tier's: they feed the facing score and are stored with the lines, so
// the representative cannot change them (an editable target lets a count score itself). The
// extra points take digits only, at most six: negative, fractional or wrapping points cannot
// be typed.

#include "counting/FamiliesEntry.h"
#include "entry/ItemRowModel.h"
#include "platform/View.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

class CountingCategories : public View {
    Q_OBJECT
public:
    explicit CountingCategories(QWidget *parent = nullptr);

    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    ItemEntry &entry() { return m_entry; }
    FamiliesEntry &families() { return m_families; }
    ItemRowModel *rows() { return &m_rows; }

    QListView *Lstm;
    QLineEdit *TxtSearch;  // extra points achieved
    QLabel *TxtTotal;      // the tier's extra-points target
    QLabel *TxtRat;
    QPushButton *Button28;  // camera

    // The camera button: the loyalty photos of the chosen category (or of none yet).
    void button26_clickHandler();

protected:
    void viewActivate() override;
    void viewDeactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *fieldButton(ItemEntry::Field f, const QString &name, QWidget *parent);
    void openKeypad(ItemEntry::Field f);
    void openRemark();
    void syncPanel();

    ItemEntry m_entry;
    ItemRowModel m_rows;
    FamiliesEntry m_families;
    QLabel *m_txtName, *m_external, *m_price, *m_discount, *m_unit2, *m_desc;
    QPushButton *m_remarks;
    QMap<ItemEntry::Field, QPushButton *> m_fields;
    QList<QPushButton *> m_qtyKeys, m_bonusKeys;
};
