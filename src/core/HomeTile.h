#pragma once
// A tile of the home menu: an icon over its caption. A caption wider than the tile goes onto
// two lines at a blank rather than being cut with an ellipsis.

#include <QToolButton>

class QFontMetrics;

class HomeTile : public QToolButton {
    Q_OBJECT
public:
    explicit HomeTile(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // `caption` as it fits `width`: unchanged when it fits or has no blank, else broken at the
    // blank that leaves the wider of the two lines narrowest.
    static QString wrapped(const QString &caption, const QFontMetrics &metrics, int width);
    // The width a caption line may take in this tile.
    int captionWidth() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rewrap();

    QString m_caption;
};
