#pragma once
// A generated master-data dataset of a chosen size, as a company's server would send it:
// items in a category tree (tops with Parent -1, two levels below, every item in a leaf, the
// paths Parent1.. from the top), with pictures and enlarged pictures when asked, their display
// order and stock, price lists, customers on every route day of both weeks with balances,
// aging and cheques, bonus and loyalty tables, the month's plan, settings, and the login pair.
// Streamed row by row, so large sizes cost no memory. The benchmark uses it large, the demo
// server small.

#include <QString>

class QIODevice;

class SampleMasterData {
public:
    struct Sizes {
        int items = 300;
        int customers = 60;
        int priceRows = 900;  // spread over price lists 1..3
        int categories = 12;  // leaves; under three tops of two groups each
        bool pictures = true;
        bool loginPair = true;  // the DtPassword row
    };

    // Writes the dataset; the login pair is the device number and `password`.
    static void write(QIODevice *out, const Sizes &sizes, const QString &password);

    // The stock of an item in ItemQTY, as the company would report it.
    static double stock(int itemCode);
};
