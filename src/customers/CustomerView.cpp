/*
 * Lists route customers in a touch list and opens the dashboard of the one tapped. Activation
 * opens the database connection, fills the day selector and hands RouteDay::apply two ways to fill
 * the list, a day entry through FillList or a search through Fill; later clicks and typing use the
 * same two methods. Both pass their result to showRows, which sets the model and the count
 * together. The delegate paints from the model's records, not from data(). A tap ends in openRow,
 * which sets the shared current customer before it pushes the dashboard.
 */
#include "customers/CustomerView.h"

#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "customers/RouteDay.h"
#include "platform/ActionBar.h"
#include "platform/ArabicKeyboard.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScroller>
#include <QStyledItemDelegate>
#include <QtMath>
#include <cmath>

namespace {

const QString kDashboard = QStringLiteral("CustomerDashBoardView");

// The gesture is grabbed on the viewport, which receives the pointer events. Scrolling by pixel is
// needed too: by item, a drag would jump a whole row at a time.
void fingerScroll(QAbstractItemView *view) {
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
}

}  // namespace

// Rows of the current listing; the row renderer reads the record itself.
class CustomerRowModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    static constexpr int RowRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex &parent = {}) const override {
        // A flat list: a valid parent is itself a row and has no children.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    // Painting does not pass through here. The roles serve the view's keyboard search, which
    // matches the name, and accessibility tools, which get name and account code.
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= m_rows.size()) return {};
        const CustomerRow &r = m_rows.at(index.row());
        if (role == Qt::DisplayRole) return r.Name;
        if (role == Qt::AccessibleTextRole) return r.Name + QLatin1Char(' ') + r.ExternalCode;
        return {};
    }
    void setRows(const QList<CustomerRow> &rows) {
        // The reset brackets the swap so that attached views drop their old indexes and selection;
        // without it they would go on using positions of the previous rows.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    // The reference shows the new rows after setRows, so a caller that needs one row beyond that
    // must copy it.
    const QList<CustomerRow> &rows() const { return m_rows; }

private:
    QList<CustomerRow> m_rows;
};

// One customer row in three texts: the name with the visited-today mark, the codes with
// warehouse and rating, and the balance.
class CustomerRowDelegate : public QStyledItemDelegate {
public:
    CustomerRowDelegate(const CustomerRowModel *model, QObject *parent)
        : QStyledItemDelegate(parent), m_model(model) {}

    // The same size for each row, which the view's uniform item sizes rely on. Painting takes its
    // width from option.rect, not from the 400 here.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        return {400, 84};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        // The view's row number indexes the model's list directly, so the delegate fits only a
        // view set on this model itself, with no sorting or filtering proxy between.
        const CustomerRow &row = m_model->rows().at(index.row());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The last pixel line is left to the divider: a row 84 high gets 83 of background.
        const QRect r = option.rect.adjusted(0, 0, 0, -1);
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(r, selected ? QColor(0xdd, 0xe9, 0xf1)
                                : (index.row() % 2 ? QColor(0xf7, 0xf9, 0xfb) : Qt::white));
        p->setPen(QColor(0xe1, 0xe7, 0xec));
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

        const bool rtl = option.direction == Qt::RightToLeft;
        const int mark = 44;
        QRect markRect(0, 0, mark, mark);
        // The mark sits 12 from the leading edge, right or left by direction, so its centre is 12
        // + 22 = 34 in.
        markRect.moveCenter(QPoint(rtl ? r.right() - 12 - mark / 2 : r.left() + 12 + mark / 2,
                                   r.center().y()));
        drawMark(p, markRect, row.Img);

        const int balanceWidth = 190;
        // The text keeps 24 + 44 = 68 clear on the mark's side and 16 + 190 = 206 on the balance
        // side. In a row 400 wide that leaves 126 for name and details.
        QRect text = r.adjusted(rtl ? 16 + balanceWidth : 24 + mark, 8,
                                rtl ? -(24 + mark) : -(16 + balanceWidth), -8);
        QRect balance = rtl ? QRect(r.left() + 16, r.top(), balanceWidth, r.height())
                            : QRect(r.right() - 16 - balanceWidth, r.top(), balanceWidth, r.height());
        const Qt::Alignment lead = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);

        QFont nameFont = option.font;
        nameFont.setPointSizeF(16);
        nameFont.setBold(true);
        p->setFont(nameFont);
        p->setPen(QColor(0x1d, 0x27, 0x33));
        // The name gets slightly more than half: of 67 text pixels in a row 84 high, 33 + 4 = 37
        // go to the name and 30 to the details.
        const QRect nameRect(text.left(), text.top(), text.width(), text.height() / 2 + 4);
        // The painter's metrics follow its current font, so the font must be set before the name
        // is shortened to fit.
        p->drawText(nameRect, lead | Qt::TextSingleLine,
                    p->fontMetrics().elidedText(row.Name, Qt::ElideRight, nameRect.width()));

        // Only the code is always listed; account, warehouse and rating drop out when empty,
        // together with their separators.
        QStringList details;
        if (!row.ExternalCode.isEmpty()) details << QStringLiteral("الحساب: ") + row.ExternalCode;
        details << QStringLiteral("الرمز: ") + Stored::readText(row.Code);
        if (!row.WName.isEmpty()) details << QStringLiteral("المستودع: ") + row.WName;
        if (!row.RatName.isEmpty()) details << QStringLiteral("التصنيف: ") + row.RatName;
        QFont small = option.font;
        small.setPointSizeF(12);
        p->setFont(small);
        p->setPen(QColor(0x5b, 0x6b, 0x7a));
        const QRect detailRect(text.left(), nameRect.bottom(), text.width(),
                               text.bottom() - nameRect.bottom());
        p->drawText(detailRect, lead | Qt::TextSingleLine,
                    p->fontMetrics().elidedText(details.join(QStringLiteral("   •   ")),
                                                Qt::ElideRight, detailRect.width()));

        const QString amount = Stored::readText(row.Balance).trimmed();
        // A blank balance draws neither caption nor amount. Its column stays reserved, so the
        // texts of all rows keep the same width.
        if (!amount.isEmpty()) {
            QFont caption = option.font;
            caption.setPointSizeF(10);
            p->setFont(caption);
            p->setPen(QColor(0x7a, 0x88, 0x96));
            // The caption sits at the bottom of the upper half and the amount at the top of the
            // lower half, so the two meet at the middle whatever the row height.
            p->drawText(balance.adjusted(0, 10, 0, -balance.height() / 2),
                        Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("الرصيد"));
            QFont big = option.font;
            big.setPointSizeF(17);
            big.setBold(true);
            p->setFont(big);
            p->setPen(QColor(0x0b, 0x5e, 0x7e));
            p->drawText(balance.adjusted(0, balance.height() / 2, 0, -8),
                        Qt::AlignHCenter | Qt::AlignTop, LeftToRightRun(amount));
        }
        p->restore();
    }

private:
    // Tries the picture as a resource, then as a plain path, and draws the first that loads. If
    // neither does, the mark is drawn by hand: a star for the visited picture, an empty ring for
    // anything else.
    static void drawMark(QPainter *p, const QRectF &rect, const QString &img) {
        for (const QString &path : {QStringLiteral(":/") + img, img}) {
            const QPixmap pix(path);
            if (!pix.isNull()) {
                p->drawPixmap(rect.toRect(), pix);
                return;
            }
        }
        const bool visited = img == CustomerListQuery::VisitedPicture;
        if (!visited) {
            p->setPen(QPen(QColor(0xc5, 0xd0, 0xda), 2));
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(rect.adjusted(10, 10, -10, -10));
            return;
        }
        QPainterPath star;
        const QPointF c = rect.center();
        // Five points from ten corners, 36 degrees apart, starting at the top because y grows
        // downwards. Even corners lie on the outer radius, odd ones on the inner: a 44 wide mark
        // gives 20 and 9.
        const double outer = rect.width() / 2 - 2, inner = outer * 0.45;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rr = i % 2 ? inner : outer;
            const QPointF pt(c.x() + rr * qCos(a), c.y() + rr * qSin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p->setPen(QPen(QColor(0xd9, 0x9a, 0x00), 1.5));
        p->setBrush(QColor(0xff, 0xc8, 0x1e));
        p->drawPath(star);
    }
    // Not owned. Model and delegate are both children of the list view.
    const CustomerRowModel *m_model;
};

CustomerView::CustomerView(QWidget *parent) : View(parent) {
    setTitle(QStringLiteral("زبائن خط السير"));
    buildLayout();
}

// Defined here, where Sql::OwnConnection is complete; the header only declares it, and the
// unique_ptr needs the full type to delete it.
CustomerView::~CustomerView() = default;

void CustomerView::buildLayout() {
    // Child widgets inherit this direction, and it reaches the row delegate as option.direction,
    // where it selects the mirrored layout.
    setLayoutDirection(Qt::RightToLeft);
    auto *home = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"));
    connect(home, &QPushButton::clicked, this, [] {
        if (Navigator *main = Navigator::main()) main->popToFirstView();
    });
    m_add = actionBar()->addActionButton(QStringLiteral("زبون جديد"), QStringLiteral("CmdAdd"));
    m_add2 = actionBar()->addActionButton(QStringLiteral("شركة جديدة"), QStringLiteral("CmdAdd2"));
    connect(m_add, &QPushButton::clicked, this, &CustomerView::openQuickAdd);
    connect(m_add2, &QPushButton::clicked, this, &CustomerView::openCompanyForm);

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);

    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    m_search = new QLineEdit(content());
    m_search->setObjectName(QStringLiteral("TxtName"));
    m_search->setPlaceholderText(QStringLiteral("بحث بالاسم أو رقم الحساب"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumHeight(56);
    m_search->setStyleSheet(QStringLiteral("font-size: 16pt;"));
    m_keyButton = new QPushButton(QStringLiteral("لوحة المفاتيح"), content());
    m_keyButton->setObjectName(QStringLiteral("CmdKey"));
    m_keyButton->setMinimumSize(150, 56);
    // Without focus of its own, the button leaves the cursor in the search box when pressed.
    m_keyButton->setFocusPolicy(Qt::NoFocus);
    auto *countCaption = new QLabel(QStringLiteral("عدد الزبائن:"), content());
    m_count = new QLabel(QStringLiteral("0"), content());
    m_count->setObjectName(QStringLiteral("LblCount"));
    m_count->setMinimumWidth(60);
    m_count->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: #0b5e7e;"));
    top->addWidget(m_search, 1);
    top->addWidget(m_keyButton);
    top->addSpacing(16);
    top->addWidget(countCaption);
    top->addWidget(m_count);
    layout->addLayout(top);

    auto *body = new QHBoxLayout;
    body->setSpacing(12);
    m_daysList = new QListWidget(content());
    m_daysList->setObjectName(QStringLiteral("Lst0"));
    m_daysList->setFixedWidth(220);
    m_daysList->setStyleSheet(QStringLiteral(
        "QListWidget { font-size: 15pt; } QListWidget::item { min-height: 54px; padding-right: 12px; }"
        " QListWidget::item:selected { background: #0b5e7e; color: white; }"));
    fingerScroll(m_daysList);
    m_list = new QListView(content());
    m_list->setObjectName(QStringLiteral("Lst"));
    m_model = new CustomerRowModel(m_list);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new CustomerRowDelegate(m_model, m_list));
    // Lets the view measure one row for all. It holds only while the delegate's sizeHint stays
    // constant.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    fingerScroll(m_list);
    body->addWidget(m_daysList);
    body->addWidget(m_list, 1);
    layout->addLayout(body, 1);

    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &i) { openRow(i.row()); });
    // itemClicked comes from the user's click only, so a selection set by selectDayEntry does not
    // load the list again. The entry is taken from the item's Code, while selectDayEntry uses the
    // entry as a row: the codes must match the positions.
    connect(m_daysList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        FillList(item->data(Qt::UserRole).toInt());
    });
    // Typed edits and the on-screen keys alike search at once.
    connect(m_search, &QLineEdit::textChanged, this, &CustomerView::Fill);
    connect(m_keyButton, &QPushButton::clicked, this,
            [this] { ArabicKeyboard::open(m_search, m_search, this); });
}

int CustomerView::GetWeekNo() const { return RouteDay::weekOfMonth(RouteDay::today()); }

const QList<CustomerRow> &CustomerView::rows() const { return m_model->rows(); }

void CustomerView::viewActivate() {
    // Comes first, since the button check and both listings work on this connection. Each
    // activation replaces the previous one.
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    const CustomerListQuery query(*m_db);
    const bool hidden = query.addButtonsHidden();
    m_add->setVisible(!hidden);
    m_add2->setVisible(!hidden);
    fillDaySelector();
    const QDate today = RouteDay::today();
    // The first callback turns FillList's -1 into an empty optional, so that a failed listing
    // stays distinct from a day with 0 customers. The second lists by an empty search text.
    const auto outcome = RouteDay::apply(
        today,
        [this](int entry) -> std::optional<int> {
            const int n = FillList(entry);
            if (n < 0) return std::nullopt;
            return n;
        },
        [this] { Fill(QString()); });
    // Rows that came from the search belong to no day, so no entry is highlighted. This must
    // follow fillDaySelector, which clears the list.
    selectDayEntry(outcome.searched ? -1 : outcome.entry);
}

void CustomerView::fillDaySelector() {
    m_days = CustomerListQuery::dayEntries();
    m_daysList->clear();
    for (const DashCust &d : m_days) {
        // The captions carry stray blanks and a tab; shown without them, kept as they are.
        auto *item = new QListWidgetItem(d.TXT.trimmed(), m_daysList);
        item->setData(Qt::UserRole, d.Code);
        item->setData(Qt::UserRole + 1, d.TXT);
        // Leading rather than left: under the right-to-left layout the captions start at the
        // right.
        item->setTextAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    }
}

void CustomerView::selectDayEntry(int entry) {
    // Cleared before the range check, so that -1 or an entry beyond the list leaves nothing
    // selected.
    m_daysList->clearSelection();
    if (entry < 0 || entry >= m_daysList->count()) return;
    m_daysList->setCurrentRow(entry);
    m_daysList->scrollToItem(m_daysList->item(entry));
}

void CustomerView::showRows(const QList<CustomerRow> &rows) {
    m_model->setRows(rows);
    m_count->setText(QString::number(rows.size()));
}

int CustomerView::FillList(int entry) {
    m_model->setRows({});
    // Covers a call that comes before the first activation. The date below is asked for afresh on
    // each call, not kept from activation.
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    const auto rows = CustomerListQuery(*m_db, RouteDay::today()).dayListing(entry);
    // No value means the query failed; an empty list is a valid result and returns 0.
    if (!rows) return -1;
    showRows(*rows);
    return int(rows->size());
}

// Runs on each change of the search text; the box's clear button also ends here, with an empty
// text.
void CustomerView::Fill(const QString &text) {
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    const auto rows = CustomerListQuery(*m_db, RouteDay::today()).search(text);
    if (!rows) {
        m_count->setText(QStringLiteral("0"));
        return;
    }
    showRows(*rows);
}

void CustomerView::openRow(int row) {
    if (row < 0 || row >= rows().size()) return;
    // A copy, because rows() refers into the model and a new listing would replace the record
    // while it is still needed below.
    const CustomerRow r = rows().at(row);
    const double number = r.Code.toDouble();
    const QVariant code = Stored::number(number);
    // Set before the push, so that the dashboard already finds the current customer when it opens.
    // The code goes out twice: as text here, as a stored number in the view's data.
    Connection::CustomerCode = NumberText(number);
    Connection::CustomerName = r.Name;
    // The view's own navigator is preferred; the main one serves when the view has none.
    Navigator *nav = navigator() ? navigator() : Navigator::main();
    if (!nav || !nav->pushView(kDashboard, {{QStringLiteral("Nam"), r.Name},
                                            {QStringLiteral("Cod"), code}})) {
        // The search text stays what the representative typed.
        MobileServices::current().alert(QStringLiteral("لوحة الزبون"),
                         QStringLiteral("تعذر فتح لوحة الزبون ") + r.Name);
    }
}

void CustomerView::openQuickAdd() {
    // Checked before the order is reset, so a missing screen does not cost the representative the
    // document in progress.
    if (!ViewRegistry::contains(QStringLiteral("AddNew"))) {
        MobileServices::current().alert(QStringLiteral("زبون جديد"), QStringLiteral("شاشة إضافة زبون غير متوفرة"));
        return;
    }
    // A new customer starts afresh: the document in progress is dropped.
    Order::Ord = OrderClass();
    auto *callout = new Callout(m_add, this);
    // The view is loaded into the callout before it opens beside the add button.
    callout->openNavigator(QStringLiteral("AddNew"));
    callout->openAnchored();
}

void CustomerView::openCompanyForm() {
    // Goes to the main navigator rather than a callout, and leaves the order in progress as it is.
    Navigator *main = mainNavigator();
    if (!main || !main->pushView(QStringLiteral("NewCompany")))
        MobileServices::current().alert(QStringLiteral("شركة جديدة"), QStringLiteral("شاشة الشركة الجديدة غير متوفرة"));
}

VX_REGISTER_VIEW(CustomerView, "CustomerView")
