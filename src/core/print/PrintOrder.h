#pragma once
// Hands a ZPL text and its print target to the printer path of the device. iOS devices
// have no printer bridge, so printing does nothing there. Nothing is reported back.

#include <QString>
#include <memory>

class PrinterBridge;

class PrintPath {
public:
    virtual ~PrintPath() = default;
    virtual void Print(const QString &zpl, const QString &target) = 0;
};

class PrintIOS : public PrintPath {
public:
    void Print(const QString &zpl, const QString &target) override;
};

class PrintAndriod : public PrintPath {
public:
    PrintAndriod();  // makes its own new bridge
    ~PrintAndriod() override;
    void Print(const QString &zpl, const QString &target) override;

private:
    std::unique_ptr<PrinterBridge> m_bridge;
};

class PrintOrder {
public:
    // A new printer path, and with it a new bridge, for every job.
    void Print(const QString &zpl, const QString &target);

private:
    std::unique_ptr<PrintPath> m_path;
};
