#pragma once

// Installing a service for a scope. The game reaches each swappable service (the devices, the
// sound output, the play screens) through a `Use...` function that puts one in use and returns
// the one it replaces; a ScopedService puts it in use for its lifetime and the previous one back
// when it is destroyed, however the scope is left.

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
