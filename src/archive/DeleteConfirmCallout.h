#pragma once
// The delete question (AlertMe) of the archive's document details: the question, a delete
// key that runs `confirm`, and a cancel key that closes the pop-up with false.

#include <QString>
#include <functional>

class Callout;
class QWidget;
class View;

namespace DeleteConfirmCallout {
Callout *open(QWidget *anchor, View *host, const QString &question, std::function<void()> confirm);
}
