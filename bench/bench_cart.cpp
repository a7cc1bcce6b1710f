// Times the cart on a supermarket's order of 500 lines, every item with its picture in the
// master data, on a window of 1280 x 800: the cart's opening (its activation and the first
// paint) and one "+" on the quantity of a line in the middle of the list (the change, the
// line's row and the total repainted). Each figure is the median of its rounds after one
// warm-up. Run by hand:
//   build/bench/bench_cart [rounds]

#include "BenchScreens.h"
#include "checkout/CartView.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <cstdio>

namespace {

constexpr int Lines = 500;
constexpr int Items = 5000;

QByteArray picture(int i) {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i * 7 % 360, 160, 220));
    QPainter(&image).drawText(image.rect(), Qt::AlignCenter, QString::number(i));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void fill() {
    const QSqlDatabase &db = Connection::sqlConnection;
    Sql::Transaction t(db);
    Sql::exec(db, QStringLiteral("INSERT INTO Settings (OrderSerial, ShowCartPanel) VALUES (1, 1)"));
    Sql::exec(db, QStringLiteral("INSERT INTO SalesManGeneralSettings (ModifyPrice) VALUES (1)"));
    for (int i = 1; i <= Items; ++i)
        Sql::exec(db, QStringLiteral("INSERT INTO Item (ItemCode, ItemName, Price, Serial, Picture) VALUES (:C, :N, :P, :S, :B)"),
                  {{QStringLiteral(":C"), i}, {QStringLiteral(":N"), QStringLiteral("صنف رقم %1 من الأصناف").arg(i)},
                   {QStringLiteral(":P"), 1.25 + i % 17}, {QStringLiteral(":S"), i},
                   {QStringLiteral(":B"), i % 10 == 1 ? picture(i) : picture(i % 97)}});
    t.commit();
}

// The current order: 500 lines of every tenth item, entered out of Serial order.
void holdOrder() {
    Order::Ord = OrderClass();
    Order::Ord.Hdr.Type = QStringLiteral("O");
    Order::Ord.Hdr.Status = 500;
    Order::Ord.Hdr.Customer = 7;
    Order::Ord.Hdr.CustName = QStringLiteral("سوبرماركت النور");
    for (int i = 0; i < Lines; ++i) {
        const int item = 1 + (i * 7919) % Lines * 10;
        StockTrans t;
        t.ItemCode = item;
        t.ItemName = QStringLiteral("صنف رقم %1 من الأصناف").arg(item);
        t.Serial = item;
        t.QTY = 1 + i % 12;
        t.Price = 1.25 + item % 17;
        t.Bonos = i % 5 == 0 ? 1 : 0;
        t.Equivalance = i % 3 == 0 ? 12 : 0;
        t.QTY1 = i % 3 == 0 ? 1 : 0;
        t.Discount = i % 4 * 2.5;
        Order::Ord.Stock.append(t);
    }
}

}  // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    BenchScreens::prepare(home);
    QApplication app(argc, argv);
    BenchScreens::start(app, home);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    fill();
    holdOrder();
    const std::unique_ptr<Navigator> nav = BenchScreens::navigator();

    BenchFigure::Rounds open;
    CartView *cart = BenchScreens::openRounds<CartView>(*nav, QStringLiteral("CartView"), rounds, open);

    // A line in the middle of the list, in view, then "+" on its quantity.
    const int row = Lines / 2;
    cart->Lst->scrollTo(cart->Lst->model()->index(row, 0));
    emit cart->Lst->clicked(cart->Lst->model()->index(row, 0));
    BenchScreens::settle();
    const QString before = cart->TxtQTY->text();
    const BenchFigure::Rounds plus = BenchFigure::measure(rounds, [&] {
        cart->CmdQTyPlus->click();
        BenchScreens::settle();
    });
    std::printf("cart of %d lines: quantity %s -> %s after %d presses; document total %s\n", int(Order::Ord.Stock.size()),
                qPrintable(before), qPrintable(cart->TxtQTY->text()), int(plus.wallMs.size()) + 1,
                qPrintable(cart->TxtTotal0->text()));
    BenchFigure::printRounds("bench_cart/open-500", open);
    BenchFigure::printRounds("bench_cart/plus-500", plus);
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_cart/open-500", open.wall(), "ms", 100)));
    std::printf("%s\n", qPrintable(BenchFigure::line("bench_cart/plus-500", plus.wall(), "ms", 16)));
    return 0;
}
