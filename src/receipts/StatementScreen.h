#pragma once
// What the statement screens pushed from the dashboard share: their title, right to left, and
// the back button that pops them; for the plain ones, the grid filling their content.

#include <QString>
#include <QStringList>

class PartiesGrid;
class View;

namespace StatementScreen {

void setUpBar(View *view, const QString &title);
// setUpBar, then the grid with `captions` as the whole of the content.
PartiesGrid *setUp(View *view, const QString &title, const QStringList &captions);

}  // namespace StatementScreen
