#pragma once

// Installing a service for a scope. The game reaches each swappable service (the devices, the
// sound output, the play screens) through a `Use...` function that puts one in use and returns
// the one it replaces; a ScopedService puts it in use for its lifetime and the previous one back
// when it is destroyed, however the scope is left.

// Where a swappable service is kept: the one installed, or the default when none is.
template <class Service>
class ServiceSlot {
  public:
    explicit ServiceSlot(Service& fallback) : fallback_(fallback) {}
    Service& Current() const { return installed_ != nullptr ? *installed_ : fallback_; }
    // Installs `service` (nullptr: the default again); returns the one it replaces.
    Service* Use(Service* service) {
        Service* previous = installed_;
        installed_ = service;
        return previous;
    }

  private:
    Service& fallback_;
    Service* installed_ = nullptr;
};

template <class Service, Service* (*Use)(Service*)>
class ScopedService {
  public:
    explicit ScopedService(Service& service) : previous_(Use(&service)) {}
    ~ScopedService() { Use(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

  private:
    Service* previous_;
};
