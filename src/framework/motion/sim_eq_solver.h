#pragma once

#include <vector>

namespace sandfin {

/// The storage for simultaneous linear equations: a row for each equation, and a column for each
/// unknown and one for the constants.
struct SimEqSolver {
  explicit SimEqSolver(int equations, int unknowns = -1) { Resize(equations, unknowns); }

  /// Negative `unknowns` means as many as there are equations. The same shape keeps the storage.
  void Resize(int equations, int unknowns = -1) {
    const int columns = (unknowns < 0 ? equations : unknowns) + 1;
    if (equations == Rows() && columns == Columns()) return;
    coefficients.assign(equations, std::vector<float>(columns));
    rowMap.assign(equations, 0);
    columnMap.assign(columns, 0);
    inverseColumnMap.assign(columns, 0);
    solution.assign(equations, 0);
  }

  int Rows() const { return static_cast<int>(rowMap.size()); }
  int Columns() const { return static_cast<int>(columnMap.size()); }

  std::vector<std::vector<float>> coefficients;  ///< By row, then column.
  std::vector<int> rowMap;
  std::vector<int> columnMap;
  std::vector<int> inverseColumnMap;
  std::vector<float> solution;
};

}  // namespace sandfin
