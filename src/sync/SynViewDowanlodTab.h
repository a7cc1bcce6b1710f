#pragma once
// Host of the master-data download, opened from the home menu: the action bar with the home
// button over the download screen, the only way to it.

#include "platform/View.h"

class Navigator;

class SynViewDowanlodTab : public View {
    Q_OBJECT
public:
    Navigator *inner() const { return m_inner; }

protected:
    void creationComplete() override;

private:
    Navigator *m_inner = nullptr;
};
