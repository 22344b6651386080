/*
 * Holds the device set in use, which is the real devices from first access on. UseDevices swaps it
 * and returns a copy of the old one.
 */
#include "platform/Devices.h"

#include "platform/AllegroDevices.h"

namespace {
DeviceSet& InUse() {
    static DeviceSet devices = AllegroDevices();
    return devices;
}
}  // namespace

const DeviceSet& Devices() {
    return InUse();
}

DeviceSet UseDevices(const DeviceSet& devices) {
    const DeviceSet previous = InUse();
    InUse() = devices;
    return previous;
}
