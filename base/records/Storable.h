#pragma once

#include <istream>
#include <ostream>

// The persistence interface of every stored object: game records and script elements alike.
class Storable {
  public:
    virtual bool Load(std::istream& in) = 0;
    virtual bool Save(std::ostream& out) const = 0;

  protected:
    ~Storable() = default;
};
