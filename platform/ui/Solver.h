// A Cassowary linear-constraint solver (incremental simplex): required and prioritised constraints,
// add and remove without rebuilding, edit variables with suggested values.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

namespace ui::cassowary {

/// Priorities run from 1 to 1000; 1000 is required.
inline constexpr double kRequired = 1000;

struct Variable {
  std::uint32_t id = 0;
  bool operator==(const Variable&) const = default;
};

struct Term {
  Variable variable;
  double coefficient = 1;
};

/// Σ coefficient·variable + constant.
struct Expression {
  std::vector<Term> terms;
  double constant = 0;

  Expression() = default;
  Expression(double c) : constant(c) {}
  Expression(Variable v) : terms{{v, 1}} {}
  Expression(std::vector<Term> t, double c) : terms(std::move(t)), constant(c) {}
};

Expression operator*(Variable v, double c);
Expression operator*(Expression e, double c);
Expression operator+(Expression a, const Expression& b);
Expression operator-(Expression a, const Expression& b);

enum class Relation { lessThanOrEqual, equal, greaterThanOrEqual };

enum class SolverError {
  unsatisfiable, // a required constraint conflicts with the required ones already in
  unknownConstraint,
  unknownEditVariable,
  duplicateEditVariable,
  internal // the simplex found no pivot; the solver state is unchanged where possible
};
const char* describe(SolverError e);

using ConstraintId = std::uint32_t;

class Solver {
public:
  Solver();
  ~Solver();
  Solver(Solver&&) noexcept;
  Solver& operator=(Solver&&) noexcept;

  Variable newVariable();

  /// Adds `lhs relation rhs` at `priority`. An unsatisfiable required constraint is not added.
  std::expected<ConstraintId, SolverError> addConstraint(const Expression& lhs, Relation relation,
                                                         const Expression& rhs, double priority = kRequired);
  bool removeConstraint(ConstraintId id);
  bool hasConstraint(ConstraintId id) const;
  /// Changes the constant of a constraint's expression (lhs − rhs) in place, without removing it. A required one
  /// that no longer fits with the other required constraints is dropped (`unsatisfiable`); an id not in the solver
  /// is `unknownConstraint`.
  std::expected<void, SolverError> setConstant(ConstraintId id, double constant);

  /// An edit variable at `priority` (1000 makes it stronger than every non-required constraint, though a
  /// required constraint still wins).
  std::expected<void, SolverError> addEditVariable(Variable v, double priority);
  std::expected<void, SolverError> removeEditVariable(Variable v);
  bool hasEditVariable(Variable v) const;
  std::expected<void, SolverError> suggestValue(Variable v, double value);

  double value(Variable v) const;
  std::size_t constraintCount() const;

  /// Required constraints that the current values do not satisfy within `tolerance` (none unless the solver is
  /// at fault). Walks every constraint: meant for checks in tests and debug builds.
  std::vector<ConstraintId> violatedRequiredConstraints(double tolerance = 1e-6) const;

  /// The weight a priority gets in the objective; a step of 125 is a factor of ten.
  static double strength(double priority);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

} // namespace ui::cassowary
