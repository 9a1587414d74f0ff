#pragma once

namespace sandfin {

/// Hands out 0, 1, 2 and so on.
class SimpleIntegerIdGenerator {
 public:
  int _pNew() { return _next++; }
  void Reset() { _next = 0; }

 private:
  int _next = 0;
};

}  // namespace sandfin
