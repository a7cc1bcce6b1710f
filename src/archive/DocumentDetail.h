#pragma once
// One stored document as the archive detail shows it: its lines, its customer and total,
// which buttons it offers, and the two writes of the detail (delete and un-post). A plain
// class on the caller's connection; the customer history's detail uses it too.

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QSqlRecord;

// A line of the document whose item is in Item, in LiNumber order. Numbers are as stored
// (null where the column is); Total is QTY x Price less the discount, without second units.
struct DetailLine {
    bool Checked = false;  // the tick column; read by nothing
    QVariant Discount;
    QVariant Code;
    QVariant ItemCode;
    QString ExternalCode;
    QString ItemName;
    QString Remarks;
    QString ItemDescription;
    QVariant QTY;
    QVariant Price;
    QVariant Total;
    QVariant Bonos;
    QVariant Price2;  // second-unit quantity
    QVariant Equivalance;
};

// Which of the detail's buttons the document on screen offers.
struct DetailButtons {
    bool Cmdd = true;       // delete
    bool CmdEdit = true;
    bool button5 = true;    // un-post
    bool CmdLoading = false;
    bool operator==(const DetailButtons &) const = default;
};

struct DetailShown {
    QList<DetailLine> lines;
    QString customer;  // stored CustName; empty without a header row
    double total = 0;  // net amount of every line, 0 without a header row or lines
    DetailButtons buttons;
};

class DocumentDetail {
public:
    // Reads the document (Code, Type). A failing or empty read counts as no rows.
    static DetailShown read(const QSqlDatabase &db, const QString &code, const QString &type);
    // The lines alone, as read() has them.
    static QList<DetailLine> lines(const QSqlDatabase &db, const QString &code, const QString &type);
    // Each Header row of (Code, Type) whose customer is in Customers, as the columns Status,
    // CustName and the net amount of the document's lines (null without lines).
    static void forEachHead(const QSqlDatabase &db, const QString &code, const QString &type,
                            const std::function<void(const QSqlRecord &)> &row);

    // The buttons for a type and the statuses of its header rows: delete and edit hidden for
    // a document other than L of Status exactly 1; loading only for L.
    static DetailButtons buttons(const QString &type, const QList<int> &statuses);

    // Whether any Settings row has ShowUnit2 1; false on an error.
    static bool showUnit2(const QSqlDatabase &db);

    // What the server may hold is not changed: a document on the wire, or one that is sent as
    // its stored status says at the moment asked (the buttons' rule: an approved order keeps
    // its delete and edit), is refused. The message that says why; empty when allowed.
    enum class Change { Delete, Edit, Loading, Unpost };
    static QString refusal(const QSqlDatabase &db, const QString &code, const QString &type, Change change);

    // Deletes the Header and StockTransactions rows of (Code, Type) in one transaction:
    // both or neither. False (nothing deleted) on a failure or a refusal.
    static bool remove(const QSqlDatabase &db, const QString &code, const QString &type,
                       QString *error = nullptr);
    // Status 0 on the Header rows of (Code, Type): the document counts as not sent again.
    // False (nothing changed) on a failure, or while the document is on the wire.
    static bool unpost(const QSqlDatabase &db, const QString &code, const QString &type,
                       QString *error = nullptr);

    // What a detail tells after a refused delete or un-post, followed by the database's text.
    static inline const QString ErrorTitle = QStringLiteral("خطأ");
    static inline const QString DeleteFailed = QStringLiteral("تعذر حذف المستند: ");
    static inline const QString UnpostFailed = QStringLiteral("تعذر إلغاء ترحيل المستند: ");
    static inline const QString RefusedTitle = QStringLiteral("تنبيه");
    static inline const QString OnTheWireRefusal =
        QStringLiteral("المستند قيد الإرسال إلى الخادم، انتظر جوابه ثم أعد المحاولة");
    static inline const QString SentRefusal = QStringLiteral("المستند مرحل إلى الخادم فلا يمكن حذفه أو تعديله");

    // Picture of the item's Item row, the last read winning; no value without a row.
    static std::optional<QByteArray> picture(const QSqlDatabase &db, const QVariant &itemCode);

    // The archive's list tab of a type letter: O 0, P 1, X 3, L 7, S 8; -1 for another.
    static int listTabOf(const QString &type);
};
