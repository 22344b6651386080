#pragma once

// The real twin of QuitSignals, on the system's own signals.

#include "platform/Devices.h"

class SystemQuitSignals : public QuitSignals {
  public:
    void Catch() override;
    bool Requested() const override;
};
