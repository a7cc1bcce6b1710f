#pragma once
// The data grid `partiesGrid` of the statement, aging and cheque screens: columns headed by
// their captions, plain text cells, finger scrolling, no selection and no tap.

#include "receipts/TextGridModel.h"

#include <QTableView>

class CaptionHeaderRenderer;

class PartiesGrid : public QTableView {
    Q_OBJECT
public:
    explicit PartiesGrid(const QStringList &captions, QWidget *parent = nullptr);

    TextGridModel *rows() const { return m_model; }
    CaptionHeaderRenderer *header() const { return m_header; }

private:
    TextGridModel *m_model;
    CaptionHeaderRenderer *m_header;
};
