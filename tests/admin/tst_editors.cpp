// The stand-alone editors: their caps, the codes they give, what a save writes and what it
// leaves alone.
#include "DbStorageFile.h"
#include "RowsText.h"
#include "admin/Categories.h"
#include "admin/CategoryEditor.h"
#include "admin/CustomerEditor.h"
#include "admin/Customers.h"
#include "admin/ItemEditor.h"
#include "admin/Items.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "platform/Navigator.h"
#include "platform/PictureRoll.h"
#include "platform/ViewRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

namespace {
// Tests the item, category and customer editors on a storage file made for each test. saves is
// driven by a table: a case seeds rows, carries out one named action and compares the return
// value, the error text and the result of a query. The remaining tests click through real screens
// on a navigator and read back widgets and tables. Seeds come from items, which numbers its rows
// from 1 to n and derives some values from the number: item 7 is named item7, costs 7 and has the
// external code E7.
QString items(int n) {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO Item (ItemCode, ItemName, Price, Category, Parent1, Parent2, Active, Unit, "
                          "Manifacturer, CostPrice, Serial, SPrice1, ExternalCode, Vat, Discount, BarCode, "
                          "ItemDescription, Picture) SELECT i, 'item' || i, i, 1, 1, 4, 1, 3, 6, 1.5, i, 2, "
                          "'E' || i, 16, 5, 'old', 'desc', x'0102' FROM n")
        .arg(n);
}
const QString kTwoCategories = QStringLiteral("INSERT INTO Categories (Code, Name) VALUES (1, 'a'), (2, 'b')");
// Holds both the columns a save may change and those it has to leave, so one expected row proves
// both. hex makes the picture bytes readable: the seeded blob appears as 0102.
const QString kItemColumns = QStringLiteral(
    "ItemCode, ItemName, Price, ItemDescription, hex(Picture), Category, Parent1, BarCode, Unit, Active, "
    "Manifacturer, CostPrice, Serial, Parent2, SPrice1, ExternalCode, Vat, Discount");
}  // namespace

class TstEditors : public QObject {
    Q_OBJECT

    std::unique_ptr<DbStorageFile> m_file;
    std::unique_ptr<Navigator> m_nav;

    const QSqlDatabase &db() const { return Connection::sqlConnection; }
    QString rows(const QString &select) { return rowsText(db(), select, QLatin1Char(';')); }

private slots:
    void initTestCase() { ViewRegistry::add(QStringLiteral("HomeStandIn"), [] { return new View; }); }
    void init() {
        m_file = std::make_unique<DbStorageFile>();
        m_file->exec(QStringLiteral("PRAGMA synchronous = OFF"));  // speed only
        // The steps run on the connection that the tests themselves query through db.
        BuildDB::runSteps(db());
        m_nav = std::make_unique<Navigator>();
        Navigator::setMain(m_nav.get());
    }
    void cleanup() {
        // The navigator is dropped before the storage file, so that its screens do not outlive the
        // database they show.
        m_nav.reset();
        m_file.reset();
        // The chooser is set for the whole program, not for one view. Left in place, the one from
        // the picture test would answer in later tests.
        PictureRoll::setChooser({});
    }

    // The action is plain text that saves matches by its beginning or as a whole, so a new row
    // needs one of the known spellings. check is a query run after the action, and expected is its
    // result in the form rows gives.
    void saves_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");

        // A new code is the number of rows plus one: 13 items give 14. Saving also adds a target
        // row for the new item, seen in the closing 1/0.0 as salesman 1 with amount 0.0.
        QTest::newRow("13 items: a new one takes 14, on the salesman's list")
            << QStringList{items(13), kTwoCategories} << "new item" << true
            << "SELECT ItemCode, ItemName, Price, ItemDescription, Category, Parent1, Active, Unit, Serial, "
               "ParentItem, Parent2, Parent6, Vat, Opp, SPrice1, (SELECT group_concat(SalesMan || '/' || TargetAmount) "
               "FROM SalesManItemTarget WHERE ItemCode = 14) FROM Item WHERE ItemCode = 14"
            << "14|new|2.5||2|2|1|1|14|-1|-1|-1|0|0|0|1/0.0";
        // Code 15 is above what the item editor saves. The second count shows that no target row
        // is left behind for the refused item.
        QTest::newRow("14 items: code 15 saves nothing")
            << QStringList{items(14), kTwoCategories} << "new item" << false
            << "SELECT count(*), (SELECT count(*) FROM SalesManItemTarget) FROM Item" << "14|0";
        // Unit goes from 3 to 1 and the description becomes empty although the action sets
        // neither, and Parent1 follows the new category. The picture and the columns from
        // Manifacturer on keep their seeded values.
        QTest::newRow("item 7 changes only the listed columns")
            << QStringList{items(14), kTwoCategories} << "item 7" << true
            << "SELECT " + kItemColumns + " FROM Item WHERE ItemCode = 7"
            << "7|renamed|9||0102|2|2|B7|1|0|6|1.5|7|4|2|E7|16|5";
        // Item 20 can be loaded and edited; it is the save that refuses its code, and the row
        // keeps its seeded values.
        QTest::newRow("item 20 writes nothing")
            << QStringList{items(20), kTwoCategories} << "item 20" << false
            << "SELECT " + kItemColumns + " FROM Item WHERE ItemCode = 20"
            << "20|item20|20|desc|0102|1|1|old|3|1|6|1.5|20|4|2|E20|16|5";
        // Codes 1, 2, 3 and 5 are four rows, so the next code is 5, which is taken. The save has
        // to refuse it instead of overwriting the stored item.
        QTest::newRow("a new item under a stored code is not written")
            << QStringList{items(3), "INSERT INTO Item (ItemCode, ItemName) VALUES (5, 'five')", kTwoCategories}
            << "new item" << false << "SELECT group_concat(ItemName) FROM Item WHERE ItemCode = 5" << "five";
        // The next code, 4, is free and below the cap, so the lack of a category is the one reason
        // left to refuse.
        QTest::newRow("no category chosen writes nothing")
            << QStringList{items(3)} << "new item without category" << false << "SELECT count(*) FROM Item" << "3";
        QTest::newRow("two categories: code 3 is not saved")
            << QStringList{kTwoCategories} << "new category" << false << "SELECT count(*) FROM Categories" << "2";
        QTest::newRow("one category: a new one takes 2, top level")
            << QStringList{"INSERT INTO Categories (Code, Name) VALUES (1, 'a')"} << "new category" << true
            << "SELECT Code, Name, Parent, Parent1, Parent6, Serial FROM Categories WHERE Code = 2"
            << "2|new|-1|-1|-1|0";
        // One row gives the next code 2, and that is the code the row already has.
        QTest::newRow("a new category under a stored code is not written")
            << QStringList{"INSERT INTO Categories (Code, Name) VALUES (2, 'b')"} << "new category" << false
            << "SELECT group_concat(Name) FROM Categories" << "b";
        QTest::newRow("category 2 renamed")
            << QStringList{kTwoCategories} << "category 2" << true
            << "SELECT group_concat(Code || Name, ' ') FROM Categories" << "1a 2renamed";
        // Two customers give the next code 3, which belongs to the first. The form was not loaded
        // from a customer, so that row must not be changed. In the expected text 3c15.0 is code 3,
        // name c, telephone 1 and balance 5.0.
        QTest::newRow("no customer chosen writes nothing, even where the next code is stored")
            << QStringList{"INSERT INTO Customers (Code, Name, Telephone, Balance) VALUES (3, 'c', '1', 5), (9, 'i', '2', 6)"}
            << "customer not chosen" << false << "SELECT group_concat(Code || Name || Telephone || Balance, ' ') FROM Customers"
            << "3c15.0 9i26.0";
        // The address is not set by the action and has to survive, which shows that the save
        // updates the row instead of replacing it.
        QTest::newRow("a chosen customer: name, telephone, and the balance into Balance")
            << QStringList{"INSERT INTO Customers (Code, Name, Telephone, Balance, Address) VALUES (7, 'c', '1', 5, 'addr')"}
            << "customer 7" << true << "SELECT Name, Telephone, Balance, Address FROM Customers WHERE Code = 7"
            << "n|t|12.5|addr";
        // The name is changed in the same form, so its old value here shows that a refused balance
        // holds back the whole save.
        QTest::newRow("a balance of letters writes nothing")
            << QStringList{"INSERT INTO Customers (Code, Name, Telephone, Balance) VALUES (7, 'c', '1', 5)"}
            << "customer 7 letters" << false << "SELECT Name, Balance FROM Customers" << "c|5";
    }
    void saves() {
        QFETCH(QStringList, setup);
        QFETCH(QString, action);
        QFETCH(bool, written);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        for (const QString &s : setup) QVERIFY2(m_file->exec(s), qPrintable(s));
        bool ok = false;
        QString error;
        // Covers both spellings of the action; the exact comparison further down sets a category
        // for the plain one and leaves it unset for the other.
        if (action.startsWith("new item")) {
            ItemEditor::Form f;
            f.code = ItemEditor::nextCode(db());
            f.name = "new";
            f.price = "2.5";
            f.active = true;
            if (action == "new item") f.category = 2;
            ok = ItemEditor::save(db(), f, &error);
        } else if (action.startsWith("item ")) {
            // Dropping the five characters of the prefix leaves the code: item 20 gives 20.
            auto f = ItemEditor::load(db(), action.mid(5).toLongLong());
            QVERIFY(f);
            // The seed puts items in category 1, so setting 2 below is a real change.
            QCOMPARE(f->category, std::optional<qint64>(1));
            f->name = "renamed";
            f->price = "9";
            f->barCode = "B7";
            f->active = false;
            f->category = 2;
            ok = ItemEditor::save(db(), *f, &error);
        } else if (action == "new category") {
            // The flag is false for a category entered as new and true for one that is already
            // stored, as in the rename below. With false a stored code is refused.
            ok = CategoryEditor::save(db(), CategoryEditor::nextCode(db()), "new", false, &error);
        } else if (action == "category 2") {
            ok = CategoryEditor::save(db(), 2, "renamed", true, &error);
        } else if (action == "customer not chosen") {
            CustomerEditor::Form f = CustomerEditor::fresh(db());
            QCOMPARE(f.code, QString("3"));
            f.name = "n";
            ok = CustomerEditor::save(db(), f, &error);
        } else if (action.startsWith("customer 7")) {
            auto f = CustomerEditor::load(db(), "7");
            QVERIFY(f);
            QCOMPARE(f->balance, QString("5"));
            f->name = "n";
            f->telephone = "t";
            f->balance = action.endsWith("letters") ? "much" : "12.5";
            ok = CustomerEditor::save(db(), *f, &error);
        } else {
            // Without this a misspelt action would do nothing, and a case that expects no write
            // could pass by accident.
            QFAIL("unknown action");
        }
        QCOMPARE(ok, written);
        // Runs after refusals as well, where it shows that the seeded rows are unchanged.
        QCOMPARE(rows(check), expected);
        // A refusal always says why; a save says nothing.
        QCOMPARE(error.isEmpty(), written);
    }

    // No rows plus one is 1. The customer's code is compared as text because its form holds text.
    void emptyTablesGiveCode1() {
        QCOMPARE(ItemEditor::nextCode(db()), qint64(1));
        QCOMPARE(CategoryEditor::nextCode(db()), qint64(1));
        QCOMPARE(CustomerEditor::fresh(db()).code, QString("1"));
    }

    // Follows one item through the screen: choosing it, giving it a picture, saving, and then
    // removing the picture again.
    void itemScreenFollowsTheItemAndStoresPictureBytes() {
        QVERIFY(m_file->exec(items(3)));
        QVERIFY(m_file->exec(kTwoCategories));
        // Items are seeded in category 1. With item 2 moved to category 2, the category box has to
        // change when that item is tapped.
        QVERIFY(m_file->exec("UPDATE Item SET Category = 2 WHERE ItemCode = 2"));
        m_nav->pushView("HomeStandIn");
        auto *v = qobject_cast<Items *>(m_nav->pushView("Items"));
        QVERIFY(v);
        QCOMPARE(v->TxtCode->text(), QString("4"));
        QCOMPARE(v->Lst->count(), 2);
        // Starts the box on the first category, so that the check after the tap cannot pass
        // through a value left over from before.
        v->Lst->setCurrentIndex(0);
        emit v->LstItems->clicked(v->LstItems->model()->index(1, 0));
        QCOMPARE(v->TxtName->text(), QString("item2"));
        QCOMPARE(v->Lst->currentData().toLongLong(), qint64(2));  // the spinner follows the item

        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
        // Answers at once with fixed bytes and a path, so the click on Browse finishes without a
        // dialog.
        PictureRoll::setChooser([png](PictureRoll::Chosen chosen) { chosen(png, "/pictures/p.png"); });
        v->TxtName->setText("typed before browsing");
        QTest::mouseClick(v->CmdBrawse, Qt::LeftButton);
        QCOMPARE(v->LblPath->text(), QString("/pictures/p.png"));
        // The arriving picture must not reload the form, which would throw away the typed name.
        QCOMPARE(v->TxtName->text(), QString("typed before browsing"));
        QTest::mouseClick(v->CmdSave, Qt::LeftButton);
        QCOMPARE(rows("SELECT ItemName, Category, typeof(Picture), hex(Picture) FROM Item WHERE ItemCode = 2"),
                 QString("typed before browsing|2|blob|89504E470D0A1A0A"));
        QCOMPARE(v->TxtCode->text(), QString("4"));  // a fresh form

        // The save left a fresh form with code 4, so item 2 has to be tapped again; otherwise the
        // next save would be for a new item.
        emit v->LstItems->clicked(v->LstItems->model()->index(1, 0));
        // Clear removes the picture but keeps the item chosen: the save that follows still reaches
        // item 2 and stores NULL.
        QTest::mouseClick(v->CmdClear, Qt::LeftButton);
        QTest::mouseClick(v->CmdSave, Qt::LeftButton);
        QCOMPARE(rows("SELECT typeof(Picture) FROM Item WHERE ItemCode = 2"), QString("null"));
    }

    void categoryBackPushesTheEmptyView() {
        m_nav->pushView("HomeStandIn");
        auto *v = qobject_cast<Categories *>(m_nav->pushView("Categories"));
        QVERIFY(v);
        QCOMPARE(v->title(), QString("Categories"));
        QTest::mouseClick(v->CmdBack, Qt::LeftButton);
        // Back adds a view instead of removing one, so Categories is still on the stack beneath
        // it.
        QCOMPARE(m_nav->names(), QStringList({"HomeStandIn", "Categories", "VendrolixHomeView"}));
    }

    void categoryScreenTellsItsCap() {
        QVERIFY(m_file->exec(kTwoCategories));
        m_nav->pushView("HomeStandIn");
        auto *v = qobject_cast<Categories *>(m_nav->pushView("Categories"));
        QVERIFY(v);
        // Two stored categories give the next code 3, the first one the editor refuses.
        QCOMPARE(v->TxtCode->text(), QString("3"));
        v->TxtName->setText("third");
        QTest::mouseClick(v->CmdSave, Qt::LeftButton);
        QCOMPARE(v->message()->text(), QStringLiteral("لا يحفظ هذا المحرر إلا الرموز الأقل من 3"));
        QCOMPARE(rows("SELECT count(*) FROM Categories"), QString("2"));
        QCOMPARE(v->TxtName->text(), QString("third"));  // the form keeps what was typed
    }

    // The counterpart of the table's case without a chosen customer. Here the next code, 3, is
    // free, since the stored codes are 2 and 9, so the refusal cannot come from a clash of codes.
    void customerScreenRefusesAnUnchosenSave() {
        QVERIFY(m_file->exec("INSERT INTO Customers (Code, Name) VALUES (2, 'b'), (9, 'i')"));
        m_nav->pushView("HomeStandIn");
        auto *v = qobject_cast<Customers *>(m_nav->pushView("Customers"));
        QVERIFY(v);
        QCOMPARE(v->TxtCode->text(), QString("3"));
        QCOMPARE(v->TxtBalance->text(), QString("0"));
        v->TxtName->setText("x");
        QTest::mouseClick(v->CmdSave, Qt::LeftButton);
        QCOMPARE(rows("SELECT group_concat(Name) FROM Customers"), QString("b,i"));
        // Tapping the first row loads customer 2 into the form. The same button that refused
        // before now renames that customer and leaves the other alone.
        emit v->Lst->clicked(v->Lst->model()->index(0, 0));
        QCOMPARE(v->TxtCode->text(), QString("2"));
        v->TxtName->setText("renamed");
        QTest::mouseClick(v->CmdSave, Qt::LeftButton);
        QCOMPARE(rows("SELECT group_concat(Name) FROM Customers"), QString("renamed,i"));
        // After a successful save the form is emptied, unlike after a refusal, where the category
        // screen keeps the typed text.
        QVERIFY(v->TxtName->text().isEmpty());
    }
};

QTEST_MAIN(TstEditors)
#include "tst_editors.moc"
