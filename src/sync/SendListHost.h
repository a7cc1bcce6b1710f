#pragma once
// What a row's send cell needs of the list that holds it.

#include <QtGlobal>

class SendListHost {
public:
    virtual ~SendListHost() = default;
    virtual void DisableAll() = 0;
    // Refills the list from the database and enables it.
    virtual void RefilAll() = 0;
    // Enables the list as it stands, after a send that changed nothing.
    virtual void EnableAll() = 0;
    virtual qint64 MainCode() const = 0;
};
