#pragma once
// The loyalty photo screen: shelf photos of the families count being built, each stored with
// its remark and category under the count's number. Pushed with {Nam, Cod, Pic, Category} by
// the checkout (Category 0) and by the families count screen (the chosen category, or none).

#include "customers/PhotoScreen.h"

class QPlainTextEdit;

class LayalityCamera : public PhotoScreen {
    Q_OBJECT
public:
    explicit LayalityCamera(QWidget *parent = nullptr);

    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    QPlainTextEdit *remarks() const { return TxtRemarks; }

    void save();

private:
    QPlainTextEdit *TxtRemarks;
};
